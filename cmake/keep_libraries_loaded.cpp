// Linked only under the address sanitizer. The graphics driver keeps a few allocations in its globals; once it is
// unloaded they look like leaks that no suppression can name.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
