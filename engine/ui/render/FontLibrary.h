#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/render/FontFace.h"

namespace engine {

class Runtime;

// The font faces texts draw with, one library per runtime (FontLibrary::Of). A font name is a file
// stem: "<name>.ttf" in the content's assets/fonts/ folder, else in the system's DejaVu folder. Bold
// is "<name>-Bold", italic "<name>-Oblique" (or "-Italic"), both "<name>-BoldOblique" (or
// "-BoldItalic"). A missing style falls back to the plain face, an unknown font to DejaVuSans, each
// with one warning.
class FontLibrary {
  public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    explicit FontLibrary(Runtime& runtime);
    static FontLibrary& Of(Runtime& runtime);

    // nullptr, with one error line, when not even the default font can be read.
    const FontFace* Face(std::string_view font, FontStyle style);
    const std::vector<std::filesystem::path>& SearchFolders() const { return folders_; }

  private:
    const FontFace* File(const std::string& stem);
    void ReportOnce(const std::string& message, bool error);

    Runtime& runtime_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> files_;
    std::map<std::string, const FontFace*, std::less<>> resolved_;
    std::set<std::string> reported_;
};

}  // namespace engine
