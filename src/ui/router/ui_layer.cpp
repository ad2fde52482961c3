/*
 * Forwards calls to the router only while the id still leads to the very layer this handle was
 * given.
 */
#include "ui/router/ui_layer.hpp"

#include "ui/router/ui_screen_router.hpp"

namespace quarne::ui {

UiLayerHandle::UiLayerHandle(UiScreenRouter& registeredWith, std::string_view layerId, std::weak_ptr<void> layer)
    : router(registeredWith), id(layerId), registration(std::move(layer)) {}

UiLayerHandle& UiLayerHandle::operator=(UiLayerHandle&& other) noexcept {
    if (this != &other) {
        // The layer held so far is unregistered before its id and registration are overwritten, as
        // nothing could name it afterwards.
        Dispose();
        router = other.router;
        id = std::move(other.id);
        // Moving empties the other's weak pointer, so its destructor does not unregister the
        // layer.
        registration = std::move(other.registration);
    }
    return *this;
}

bool UiLayerHandle::IsRegistered() const {
    return router && !registration.expired() && router->Find(id) == registration.lock();
}

bool UiLayerHandle::IsOpen() const {
    return IsRegistered() && router->IsOpen(id);
}

void UiLayerHandle::Open() const {
    if (IsRegistered())
        router->Open(id);
}

void UiLayerHandle::Close() const {
    if (IsRegistered())
        router->Close(id);
}

void UiLayerHandle::Dispose() {
    if (IsRegistered())
        router->Unregister(id);
}

}  // namespace quarne::ui
