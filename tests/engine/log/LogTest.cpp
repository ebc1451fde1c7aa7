/*
 * Checks that control characters in a message are written as visible escapes while ordinary UTF-8
 * passes unchanged. One Log feeds two sinks: the capture sink shows each message as logged, and
 * the file shows that the written bytes hold one line per message.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/FileLogSink.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(LogTest, ControlCharactersAreEscapedSoNoTextCanForgeALine) {
    struct Case {
        const char* what;
        std::string message;
        std::string logged;
    };
    // The NUL case gives its length because a plain literal would end at the zero byte. The C1
    // literal is split because \x would otherwise take the 2 as another hex digit.
    const Case cases[] = {
        {"a newline -> \\n", "brand\n[error] FORGED LINE", "brand\\n[error] FORGED LINE"},
        {"CR, tab -> \\r, \\t", "a\rb\tc", "a\\rb\\tc"},
        {"ESC and a terminal sequence -> \\x1B", "\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"NUL and DEL -> \\x00, \\x7F", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        {"a C1 control (CSI, U+009B) -> \\u009B", "x\xC2\x9B" "2J", "x\\u009B2J"},
        {"other UTF-8 stays", "caf\xC3\xA9 \xF0\x9F\x9A\x9A \xC2\xA0", "caf\xC3\xA9 \xF0\x9F\x9A\x9A \xC2\xA0"},
        {"a backslash stays", "C:\\n is text", "C:\\n is text"},
    };
    testing_support::TempDir dir{"dd-log"};
    Log log;
    auto capture = std::make_shared<CaptureLogSink>();
    auto file = std::make_shared<FileLogSink>((dir / "game.log").string());
    log.AddSink(capture);
    log.AddSink(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so that entry 0 belongs to the message just logged.
        capture->Clear();
        log.Warning(c.message);
        ASSERT_EQ(capture->Entries().size(), 1u);
        EXPECT_EQ(capture->Entries()[0].message, c.logged);
    }
    // Read in binary so that line ends are not translated. The sink is still open, so this relies
    // on it having flushed.
    std::ifstream in(dir / "game.log", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int lines = 0;
    for (char ch : written) lines += ch == '\n';
    EXPECT_EQ(lines, static_cast<int>(std::size(cases)));
    EXPECT_EQ(written.find('\x1b'), std::string::npos);
    EXPECT_EQ(written.find("\n[error] FORGED"), std::string::npos);
}

}  // namespace
}  // namespace engine
