#include "app/ShutdownSignal.h"

#include <signal.h>

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t g_received = 0;

// Async-signal-safe only: a store, signal() and raise().
void OnSignal(int signal) {
    if (g_received != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_received = signal;
}

}  // namespace

bool ShutdownSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Restart interrupted calls: the loop sees the flag within a frame anyway.
    action.sa_flags = SA_RESTART;
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

int ShutdownSignal::Received() {
    return g_received;
}

void ShutdownSignal::Reset() {
    g_received = 0;
}

}  // namespace app
