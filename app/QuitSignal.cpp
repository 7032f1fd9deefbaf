/*
 * The handler stores the latest signal's number in a flag that Received returns; nothing resets
 * it, so a request stays visible once made.
 */
#include "app/QuitSignal.h"

#include <csignal>

namespace satchel {

namespace {

volatile std::sig_atomic_t received = 0;

void Remember(int signal) {
    received = signal;
}

}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int QuitSignal::Received() {
    return received;
}

}  // namespace satchel
