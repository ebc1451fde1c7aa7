#pragma once

namespace app {

// SIGINT and SIGTERM ask the frame loop to stop, so the runtime is torn down normally and the
// key/value store is closed. The handler only sets a flag; a second signal while the first is still
// pending ends the process at once, for a loop that no longer gets round to checking.
class ShutdownSignal {
  public:
    // Installs the handlers for SIGINT and SIGTERM. Returns false (errno set) if one failed.
    static bool Install();
    // The signal received, or 0 for none yet.
    static int Received();
    // Clears a received signal (tests).
    static void Reset();
};

}  // namespace app
