#include "app/program/client_program.hpp"

int main(int argc, char** argv) {
    return quarne::app::RunClient(argc, argv, quarne::engine::DeviceKind::Phone);
}
