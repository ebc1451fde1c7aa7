/*
 * Checks the text layer under the game's XML files: numbers to text and back, the level list saved
 * to and loaded from disk, and the one-line user save document. The document tests compare whole
 * texts, so they rest on the number formats that the first test pins down. Malformed input has to
 * end in a DataFileError whose text names the spot, while a well-formed document with another root
 * gives an empty optional. Nothing here needs a runtime or a scene, only a temporary folder for
 * the tests that touch the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "game/shell/DataFileError.h"
#include "game/shell/LevelContainer.h"
#include "game/shell/UserData.h"
#include "game/shell/XmlData.h"
#include "tests/support/TempDir.h"

using game::DataFileError;
using game::Level;
using game::LevelContainer;
namespace xmldata = game::xmldata;

namespace {

// The values are picked for their text forms: 0.1 and 3/7 have no exact binary form, 1e-5 and 1e7
// are written with an exponent, and -0.0 has a sign that must survive. The layout test spells out
// the XML for exactly these levels, so a change here needs the same change there.
LevelContainer ThreeLevels() {
    LevelContainer c;
    c.Levels.push_back({engine::Vector3(12.5f, 0.25f, -40.0f), 1});
    c.Levels.push_back({engine::Vector3(0.1f, 1e-5f, 1234567.0f), 2});
    c.Levels.push_back({engine::Vector3(-0.0f, 3.0f / 7.0f, 1e7f), -3});
    return c;
}

// The fatal size check leaves this helper before the loop could index past the end of the shorter
// list, but it does not end the calling test. Floats are compared exactly, as the text form must
// lose no bits; 0 and -0 count as equal here, so a lost sign shows only in the text comparison.
void ExpectSameLevels(const LevelContainer& a, const LevelContainer& b) {
    ASSERT_EQ(a.Levels.size(), b.Levels.size());
    for (size_t i = 0; i < a.Levels.size(); ++i) {
        EXPECT_EQ(a.Levels[i].StartPosition.x, b.Levels[i].StartPosition.x) << i;
        EXPECT_EQ(a.Levels[i].StartPosition.y, b.Levels[i].StartPosition.y) << i;
        EXPECT_EQ(a.Levels[i].StartPosition.z, b.Levels[i].StartPosition.z) << i;
        EXPECT_EQ(a.Levels[i].DifficultyFactor, b.Levels[i].DifficultyFactor) << i;
    }
}

// Binary mode keeps line endings and byte order marks as they are on disk. A file that cannot be
// opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(XmlNumbersTest, FloatsAreWrittenAsTheInvariantCultureRoundTripsThem) {
    struct Case {
        float value;
        const char* text;
    };
    // value                 text
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345678"},
        {123456789.0f, "1.2345679E+08"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {-1.5e-7f, "-1.5E-07"},
        {3.4028235e38f, "3.4028235E+38"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
    };
    // Each value goes to text and back. The text is just long enough to give the same float again:
    // 123456789 is stored as 123456792 and written as 1.2345679E+08. Size alone does not decide on
    // the exponent, as 12345678 stays plain while the smaller 1e7 becomes 1E+07.
    for (const Case& c : cases) {
        EXPECT_EQ(xmldata::FormatFloat(c.value), c.text);
        const float back = xmldata::ParseFloat(c.text, "value");
        EXPECT_EQ(back, c.value) << c.text;
        // -0 == 0 is true, so the comparison above would let a lost sign through.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
    }
    // NaN differs from itself, so it cannot go through the equality checks of the table.
    EXPECT_EQ(xmldata::FormatFloat(NAN), "NaN");
    EXPECT_TRUE(std::isnan(xmldata::ParseFloat(" NaN\n", "value")));
    // Reading is more lenient than writing: blanks around the number, a leading plus and a
    // one-digit exponent are accepted.
    EXPECT_EQ(xmldata::ParseFloat(" +2.5E+1 ", "value"), 25.0f);
    EXPECT_EQ(xmldata::ParseInt("\t-42 ", "value"), -42);

    // The C parsing functions would take several of these: 0x10 and inf are numbers to strtof, and
    // 1.5f or 1,5 would be read up to the first odd character. Here the whole text has to be a
    // decimal number.
    for (const char* bad : {"", "abc", "1,5", "0x10", "inf", "1.5f", "--1"})
        EXPECT_THROW(xmldata::ParseFloat(bad, "value"), DataFileError) << bad;
    // 2147483648 is one more than a 32-bit int can hold, so it must be refused and not wrap to a
    // negative number.
    for (const char* bad : {"", "1.5", "2147483648", "7 up"})
        EXPECT_THROW(xmldata::ParseInt(bad, "value"), DataFileError) << bad;
}

TEST(LevelContainerTest, AFileWrittenReadsBackEqualInTheSerializerLayout) {
    testing_support::TempDir dir;
    const std::string path = (dir / "Levels.xml").string();
    const LevelContainer written = ThreeLevels();
    written.Save(path);

    // The comparison is byte for byte: no byte order mark, two blanks per level of nesting, xsi
    // before xsd, and no line end after the closing tag.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<LevelContainer xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <Levels>\n"
        "    <Level>\n"
        "      <StartPosition>\n"
        "        <x>12.5</x>\n"
        "        <y>0.25</y>\n"
        "        <z>-40</z>\n"
        "      </StartPosition>\n"
        "      <DifficultyFactor>1</DifficultyFactor>\n"
        "    </Level>\n"
        "    <Level>\n"
        "      <StartPosition>\n"
        "        <x>0.1</x>\n"
        "        <y>1E-05</y>\n"
        "        <z>1234567</z>\n"
        "      </StartPosition>\n"
        "      <DifficultyFactor>2</DifficultyFactor>\n"
        "    </Level>\n"
        "    <Level>\n"
        "      <StartPosition>\n"
        "        <x>-0</x>\n"
        "        <y>0.42857143</y>\n"
        "        <z>1E+07</z>\n"
        "      </StartPosition>\n"
        "      <DifficultyFactor>-3</DifficultyFactor>\n"
        "    </Level>\n"
        "  </Levels>\n"
        "</LevelContainer>";
    EXPECT_EQ(FileText(path), expected);

    auto read = LevelContainer::Load(path);
    ASSERT_TRUE(read.has_value());
    ExpectSameLevels(*read, written);

    // Saving again overwrites; an empty list is an empty Levels element.
    LevelContainer().Save(path);
    EXPECT_NE(FileText(path).find("<Levels />"), std::string::npos);
    // An empty list still gives a value. Only a document with another root gives none, so callers
    // can tell the two apart.
    ASSERT_TRUE(LevelContainer::Load(path).has_value());
    EXPECT_TRUE(LevelContainer::Load(path)->Levels.empty());
}

TEST(LevelContainerTest, TextFromTheOriginalToolReadsWithBomLineEndingsAndExtraElements) {
    // The escape for the mark's last byte ends at '<', since that is not a hex digit.
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"
        "<LevelContainer xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
        "  <Levels>\r\n"
        "    <Level><Note>ignored</Note><StartPosition><z> 3 </z><x>1.5</x></StartPosition></Level>\r\n"
        "    <Level><DifficultyFactor>4</DifficultyFactor></Level>\r\n"
        "  </Levels>\r\n"
        "</LevelContainer>\r\n";
    auto read = LevelContainer::LoadFromText(text);
    ASSERT_TRUE(read.has_value());
    LevelContainer expected;
    // z stands before x in this level, y and the difficulty are left out, and " 3 " has blanks
    // around it. Order therefore does not matter, missing numbers become 0 and the unknown Note
    // element is passed over.
    expected.Levels.push_back({engine::Vector3(1.5f, 0.0f, 3.0f), 0});
    expected.Levels.push_back({engine::Vector3(), 4});
    ExpectSameLevels(*read, expected);
}

TEST(LevelContainerTest, OtherDocumentsGiveNothingAndBadFilesAreReportedToTheCaller) {
    // The second text does contain a Levels list, but as its root. The root's name alone decides
    // whether the document is taken.
    for (const char* other :
         {"<UserData><_iUser/></UserData>", "<?xml version=\"1.0\"?><Levels><Level/></Levels>"})
        EXPECT_FALSE(LevelContainer::LoadFromText(other).has_value()) << other;

    struct Case {
        const char* text;
        const char* mentions;
    };
    // text                                                                   the error names
    const Case bad[] = {
        {"", "XML text"},
        {"<LevelContainer><Levels>", "not well-formed"},
        {"<LevelContainer><Levels><Level><StartPosition><x>left</x></StartPosition></Level></Levels></"
         "LevelContainer>",
         "Level[0]/StartPosition/x"},
        {"<LevelContainer><Levels><Level/><Level><DifficultyFactor>hard</DifficultyFactor></Level></Levels>"
         "</LevelContainer>",
         "Level[1]/DifficultyFactor"},
    };
    // Positions in the messages count from 0 and include good entries: in the last case the empty
    // first Level is valid, so the fault is reported at Level[1].
    for (const Case& c : bad) {
        try {
            LevelContainer::LoadFromText(c.text);
            // Reached only if nothing was thrown. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }

    testing_support::TempDir dir;
    const std::string missing = (dir / "missing.xml").string();
    try {
        LevelContainer::Load(missing);
        ADD_FAILURE() << "no error for a missing file";
    } catch (const DataFileError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    // Save does not create missing folders; it reports the failure as the loading side does.
    EXPECT_THROW(ThreeLevels().Save((dir / "no-such-folder" / "Levels.xml").string()), DataFileError);
}

TEST(UserDataTest, TheSaveDocumentIsOneLineAndReadsBack) {
    game::UserData data;
    // The name holds the characters that XML must escape, so both the writing and the reading of
    // entities are covered.
    data._iUser = {1.5f, -2.0f, 30.25f, "Ana & <Co>"};
    const std::string xml = data.ToXml();
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
              "<UserData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
              "<_iUser><x>1.5</x><y>-2</y><z>30.25</z><name>Ana &amp; &lt;Co&gt;</name></_iUser></UserData>");
    // ToXml gives the text without a byte order mark. It is put in front here because the reader
    // has to accept text that starts with one.
    auto back = game::UserData::FromXml(std::string(xmldata::kUtf8Bom) + xml);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->_iUser.x, 1.5f);
    EXPECT_EQ(back->_iUser.y, -2.0f);
    EXPECT_EQ(back->_iUser.z, 30.25f);
    EXPECT_EQ(back->_iUser.name, "Ana & <Co>");
    EXPECT_FALSE(game::UserData::FromXml("<LevelContainer/>").has_value());
    EXPECT_THROW(game::UserData::FromXml("<UserData><_iUser><x>?</x></_iUser></UserData>"), DataFileError);
}
