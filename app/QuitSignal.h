#pragma once
// SIGTERM and SIGINT as a request to quit, in every mode (SDL only reports them with a window).

namespace satchel {

/// Turns the termination signals into a flag the frame loop reads, so that a run stopped from
/// outside ends after its frame like a quit from the game: log flushed, display closed.
class QuitSignal {
public:
    /// Catches SIGTERM and SIGINT from now on. Installed before SDL starts, so SDL keeps its
    /// hands off them.
    static void Install();
    /// The signal received, 0 while none was.
    static int Received();
};

}  // namespace satchel
