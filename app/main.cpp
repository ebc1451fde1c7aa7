/*
 * Turns the parsed command line into a usage listing, a usage error, an ad settings check or a
 * full application run, and hands the outcome back as the exit code.
 */
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/AdSettingsCheck.h"
#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    app::CommandLine::Result parsed = app::CommandLine::Parse(argc, argv);
    // Help is tested before the parse error, so when both are set the usage text still goes to
    // stdout with kExitOk.
    if (parsed.options.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return app::Application::kExitOk;
    }
    if (!parsed.Ok()) {
        std::fprintf(stderr, "depot-drive: %s\n", parsed.error.c_str());
        return app::Application::kExitUsage;
    }
    try {
        if (!parsed.options.checkAdSettings.empty())
            return app::AdSettingsCheck::Run(parsed.options.checkAdSettings,
                                             app::Application::ResolveContentDir(parsed.options), std::cout);
        return app::Application(parsed.options).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "depot-drive: %s\n", e.what());
        return app::Application::kExitFailure;
    }
}
