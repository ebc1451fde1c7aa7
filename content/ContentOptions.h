#pragma once

namespace content {

// Switches over what the scenes carry, kept for the process: runtime.Process<ContentOptions>().
// Set before the first scene is built.
struct ContentOptions {
    // The ad facade and its banner in the scenes that offer ads. Off for a run without the
    // publisher's services (tests of the menus, an offline demo).
    bool publisherServices = true;
};

}  // namespace content
