/*
 * Checks how C++ records are written to XML and read back. A record lists its elements in a static
 * XmlMembers, each bound to a field or to a getter and setter; XmlSerialize writes them in that
 * order, while XmlDeserialize applies them in the order the document has them. Setters log into
 * calls, which lets the tests see that order and see that a rejected document changed nothing.
 * Most reading tests are tables of documents with the expected state, where a bad value is skipped
 * or replaced but a bad document is an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/xml/XmlRecord.h"

using namespace engine;

namespace {

// Shaped like the game's saved record: a public field, then properties with side effects.
struct Record {
  bool tutorialFinished = false;
  std::vector<std::string> calls;  // setter side effects, in the order they ran

  [[nodiscard]] bool GetMusicOn() const { return musicOn_; }
  // Logs on every call, even when the value stays the same, so calls shows that the setter ran and
  // not just that the state changed.
  void SetMusicOn(bool v) { musicOn_ = v; calls.push_back(std::string("musicOn=") + (v ? "true" : "false")); }
  [[nodiscard]] int GetTextureQuality() const { return textureQuality_; }
  // Leaves no entry in calls, so a row that reads textureQuality shows it through the getter
  // alone.
  void SetTextureQuality(int v) { textureQuality_ = v; }
  [[nodiscard]] int GetFps() const { return fps_; }
  void SetFps(int v) { fps_ = v; calls.push_back("fps=" + std::to_string(v)); }

  // The order of the Member calls is the order of the written elements, and the strings are the
  // element names, so changing either changes the stored form.
  static XmlRecord<Record> XmlMembers() {
    return XmlRecord<Record>("PlayerData")
        .Member("tutorialFinished", &Record::tutorialFinished)
        .Member("musicOn", &Record::GetMusicOn, &Record::SetMusicOn)
        .Member("textureQuality", &Record::GetTextureQuality, &Record::SetTextureQuality)
        .Member("fps", &Record::GetFps, &Record::SetFps);
  }

 private:
  bool musicOn_ = false;
  int textureQuality_ = 0;
  // Starts at 1 so that a stored 0 can be told from an element that was absent or skipped.
  int fps_ = 1;
};

// Covers the value kinds Record lacks: strings, floating point, 64-bit and 8-bit integers, and a
// string property passed by const reference. The round trip gives every member a value other than
// its default, so one that is not read back shows up.
struct Mixed {
  std::string name = "default";
  float scale = 1.5f;
  double ratio = 0.25;
  std::int64_t big = 0;
  unsigned char small = 7;
  [[nodiscard]] const std::string& GetTitle() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  static XmlRecord<Mixed> XmlMembers() {
    return XmlRecord<Mixed>("Mixed")
        .Member("name", &Mixed::name)
        .Member("scale", &Mixed::scale)
        .Member("ratio", &Mixed::ratio)
        .Member("big", &Mixed::big)
        .Member("small", &Mixed::small)
        .Member("title", &Mixed::GetTitle, &Mixed::SetTitle);
  }

 private:
  std::string title_ = "t";
};

// Text up to and including the root's start tag, each of its two lines ending in a line feed. The
// declaration says utf-16 although the tests hold the text as bytes in a std::string.
const char* const kHead = R"(<?xml version="1.0" encoding="utf-16"?>)"
                          "\n"
                          R"(<PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"
                          "\n";

// Adds nothing around the body, so indentation and line breaks must come from the caller. No line
// break follows the end tag, which matches what XmlSerialize writes.
std::string Doc(const std::string& body) { return kHead + body + "</PlayerData>"; }

}  // namespace

TEST(XmlRecordTest, WritesTheStoredFormByteForByte) {
  Record r;
  r.SetMusicOn(true);
  // Members never set are written too, with their constructor values: textureQuality as 0 and fps
  // as 1.
  EXPECT_EQ(XmlSerialize(r), Doc("  <tutorialFinished>false</tutorialFinished>\n"
                                 "  <musicOn>true</musicOn>\n"
                                 "  <textureQuality>0</textureQuality>\n"
                                 "  <fps>1</fps>\n"));
  r.tutorialFinished = true;
  r.SetTextureQuality(-2);
  r.SetFps(60);
  // The newLine option replaces every line break, including the one after the declaration, and
  // still adds none after the end tag.
  std::string crlf = XmlSerialize(r, {.newLine = "\r\n"});
  EXPECT_EQ(crlf,
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
            "<PlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
            "  <tutorialFinished>true</tutorialFinished>\r\n"
            "  <musicOn>true</musicOn>\r\n"
            "  <textureQuality>-2</textureQuality>\r\n"
            "  <fps>60</fps>\r\n"
            "</PlayerData>");
}

TEST(XmlRecordTest, OtherValueKindsRoundTrip) {
  Mixed m;
  // An XML parser turns a raw CR LF into a single LF, so the CR has to be written as a character
  // reference to survive. Quotes need no escape in element content.
  m.name = "a <b> & \"c\"\r\nd";
  // 0.1f is not exactly 0.1; widened to double it would print as 0.10000000149. The text has to be
  // 0.1, the shortest that reads back to the same float.
  m.scale = 0.1f;
  m.ratio = -1e300;
  // Needs more than 32 bits, so a path through int would lose it.
  m.big = -9000000000;
  m.small = 255;
  m.SetTitle("Nibblet — ÿ");
  std::string text = XmlSerialize(m);
  EXPECT_NE(text.find("<name>a &lt;b&gt; &amp; \"c\"&#xD;\nd</name>"), std::string::npos) << text;
  EXPECT_NE(text.find("<scale>0.1</scale>"), std::string::npos) << "shortest form that reads back";
  Mixed back;
  ASSERT_TRUE(XmlDeserialize(text, back));
  EXPECT_EQ(back.name, m.name);
  EXPECT_EQ(back.scale, m.scale);
  EXPECT_EQ(back.ratio, m.ratio);
  EXPECT_EQ(back.big, m.big);
  EXPECT_EQ(back.small, m.small);
  EXPECT_EQ(back.GetTitle(), m.GetTitle());

  m.name = "";
  EXPECT_NE(XmlSerialize(m).find("  <name />\n"), std::string::npos);
  // back still holds the long name from the first round, so an empty element has to overwrite the
  // member with an empty string, not count as missing.
  ASSERT_TRUE(XmlDeserialize(XmlSerialize(m), back));
  EXPECT_EQ(back.name, "");
}

TEST(XmlRecordTest, ReadsLeniently) {
  struct Case {
    const char* what;
    std::string doc;
    bool tutorial, music;
    int quality, fps;
    std::vector<std::string> calls;    // setter side effects in document order
    std::vector<std::string> skipped;  // members whose values did not parse
  };
  const std::string decl = R"(<?xml version="1.0" encoding="utf-16"?>)";
  // Expected values that a document does not set are the constructor's: false, false, 0, 1. For
  // example, 2147483648 is one above the largest 32-bit int, so fps stays 1, its setter does not
  // run and "fps" lands in skipped. The fps inside extra is ignored because just the root's direct
  // children are matched, leaving the 2 that follows.
  const Case cases[] = {
      {"own output", Doc("  <tutorialFinished>true</tutorialFinished>\n  <musicOn>true</musicOn>\n"
                         "  <textureQuality>2</textureQuality>\n  <fps>0</fps>\n"),
       true, true, 2, 0, {"musicOn=true", "fps=0"}, {}},
      {"any order, effects in document order", Doc("<fps>0</fps><musicOn>true</musicOn>"),
       false, true, 0, 0, {"fps=0", "musicOn=true"}, {}},
      {"missing members keep constructor values", Doc("<musicOn>false</musicOn>"),
       false, false, 0, 1, {"musicOn=false"}, {}},
      {"unknown elements skipped", Doc("<volume>3</volume><extra><fps>9</fps></extra><fps>2</fps>"),
       false, false, 0, 2, {"fps=2"}, {}},
      {"1/0 booleans and whitespace", Doc("<tutorialFinished> 1 </tutorialFinished><musicOn>\n0\n</musicOn>"),
       true, false, 0, 1, {"musicOn=false"}, {}},
      {"unparsable value keeps default, others read", Doc("<fps>sixty</fps><musicOn>yes</musicOn><textureQuality>1</textureQuality>"),
       false, false, 1, 1, {}, {"fps", "musicOn"}},
      {"int form: sign, range", Doc("<textureQuality>+7</textureQuality><fps>2147483648</fps>"),
       false, false, 7, 1, {}, {"fps"}},
      {"not an int", Doc("<textureQuality>1.0</textureQuality><fps>0x10</fps>"), false, false, 0, 1, {}, {"textureQuality", "fps"}},
      {"nested content is not a value", Doc("<fps><b/>3</fps>"), false, false, 0, 1, {}, {"fps"}},
      {"duplicates apply in order", Doc("<fps>0</fps><fps>1</fps>"), false, false, 0, 1, {"fps=0", "fps=1"}, {}},
      {"namespaced children are other elements", Doc(R"(<a:fps xmlns:a="urn:a">0</a:fps><fps xmlns="urn:b">0</fps>)"),
       false, false, 0, 1, {}, {}},
      {"no declaration, CRLF", "<PlayerData>\r\n  <fps>0</fps>\r\n</PlayerData>", false, false, 0, 0, {"fps=0"}, {}},
      {"BOM, declared utf-16 but given as UTF-8", "\xEF\xBB\xBF" + decl + "<PlayerData><fps>2</fps></PlayerData>",
       false, false, 0, 2, {"fps=2"}, {}},
      {"empty root", "<PlayerData/>", false, false, 0, 1, {}, {}},
      {"comments and CDATA", Doc("<!-- x --><fps><![CDATA[0]]></fps>"), false, false, 0, 0, {"fps=0"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record r;
    std::vector<std::string> skipped;
    XmlReadResult result = XmlDeserialize(c.doc, r, &skipped);
    // Skipped members do not make the read fail. A failure here leaves the whole test, so later
    // rows would not run.
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(r.tutorialFinished, c.tutorial);
    EXPECT_EQ(r.GetMusicOn(), c.music);
    EXPECT_EQ(r.GetTextureQuality(), c.quality);
    EXPECT_EQ(r.GetFps(), c.fps);
    EXPECT_EQ(r.calls, c.calls);
    // Names come in document order, not in XmlMembers order: the row with "sixty" and "yes" gives
    // fps before musicOn.
    EXPECT_EQ(skipped, c.skipped);
  }
}

TEST(XmlRecordTest, BrokenOrForeignDocumentsAreErrorsAndApplyNothing) {
  struct Case {
    const char* what;
    std::string doc;
    const char* message;  // part of the error text
  };
  const Case cases[] = {
      {"empty", "", "no root element"},
      {"not XML", "SAVE_DATA", "no root element"},
      {"unclosed", "<PlayerData><fps>0</fps>", "not well-formed XML at line 1"},
      {"mismatched", "<PlayerData>\n<fps>0</musicOn></PlayerData>", "not well-formed XML at line 2"},
      {"other root", "<Settings><fps>0</fps></Settings>", "the root element is <Settings>, expected <PlayerData>"},
      {"root in a namespace", R"(<PlayerData xmlns="urn:x"><fps>0</fps></PlayerData>)", "expected <PlayerData>"},
      {"prefixed root", R"(<p:PlayerData xmlns:p="urn:x"><fps>0</fps></p:PlayerData>)", "expected <PlayerData>"},
      {"two roots", "<PlayerData><fps>0</fps></PlayerData><PlayerData/>", "root element"},
      {"truncated", Doc("<fps>0</fps>").substr(0, 150), "not well-formed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record r;
    // Declared outside the macro so that the checks after it can use the result assigned inside.
    XmlReadResult result;
    EXPECT_NO_THROW(result = XmlDeserialize(c.doc, r));
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    // Several rows hold a readable fps of 0 ahead of the error, such as the unclosed one. Empty
    // calls and an fps of 1 show that the document is checked in full before any setter runs.
    EXPECT_TRUE(r.calls.empty()) << "nothing is applied from a rejected document";
    EXPECT_EQ(r.GetFps(), 1);
  }
}

TEST(XmlValueTest, SchemaLexicalForms) {
  bool b = false;
  // Parse returns whether the text was valid and puts the value in its second argument; && makes
  // sure the value is looked at after the call.
  EXPECT_TRUE(XmlValue::Parse("true", b) && b);
  EXPECT_TRUE(XmlValue::Parse("0", b) && !b);
  // Matching is case-sensitive: True is refused here, as inf is below where INF is the accepted
  // spelling.
  EXPECT_FALSE(XmlValue::Parse("True", b));
  EXPECT_FALSE(XmlValue::Parse("", b));
  double d = 0;
  EXPECT_TRUE(XmlValue::Parse("-INF", d) && std::isinf(d) && d < 0);
  EXPECT_TRUE(XmlValue::Parse(".5", d) && d == 0.5);
  EXPECT_TRUE(XmlValue::Parse("1E3", d) && d == 1000);
  EXPECT_FALSE(XmlValue::Parse("1e", d));
  EXPECT_FALSE(XmlValue::Parse("inf", d));
  float f = 0;
  EXPECT_FALSE(XmlValue::Parse("1e400", f)) << "out of the type's range";
  EXPECT_EQ(XmlValue::Format(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(XmlValue::Format(1e21), "1e+21");
}

// A record whose members name fallbacks: fps accepts 0 and 1 only, the music falls back to on.
struct Guarded {
  bool tutorialFinished = false;
  std::vector<std::string> calls;
  [[nodiscard]] bool GetMusicOn() const { return musicOn_; }
  void SetMusicOn(bool v) { musicOn_ = v; calls.push_back(std::string("musicOn=") + (v ? "true" : "false")); }
  [[nodiscard]] int GetFps() const { return fps_; }
  void SetFps(int v) { fps_ = v; calls.push_back("fps=" + std::to_string(v)); }
  // A fallback is a value with an optional test. Without the test, any text that parses is
  // accepted; with it, a parsed value must also pass, so 7 for fps is replaced by 1.
  static XmlRecord<Guarded> XmlMembers() {
    return XmlRecord<Guarded>("PlayerData")
        .Member("tutorialFinished", &Guarded::tutorialFinished, XmlFallback<bool>{true})
        .Member("musicOn", &Guarded::GetMusicOn, &Guarded::SetMusicOn, XmlFallback<bool>{true})
        .Member("fps", &Guarded::GetFps, &Guarded::SetFps,
                XmlFallback<int>{1, [](const int& v) { return v == 0 || v == 1; }});
  }

 private:
  bool musicOn_ = false;
  // Starts at 5, which is neither an accepted value nor the fallback, so a missing element (5)
  // differs from a replaced one (1).
  int fps_ = 5;
};

TEST(XmlRecordTest, FallbacksReplaceUnreadableAndRefusedValuesThroughTheMember) {
  struct Case {
    const char* what;
    std::string doc;
    bool tutorial, music;
    int fps;
    std::vector<std::string> calls, skipped;
  };
  // Tracing the refused row: musicOn is set to false, then 7 parses but fails the test, so
  // SetFps(1) runs and "fps" is reported in skipped. With an empty body fps stays 5, so the test
  // is not applied to constructor values.
  const Case cases[] = {
      {"accepted values as stored", Doc("<fps>0</fps><musicOn>false</musicOn><tutorialFinished>false</tutorialFinished>"),
       false, false, 0, {"fps=0", "musicOn=false"}, {}},
      {"refused value: the fallback, set in document order", Doc("<musicOn>false</musicOn><fps>7</fps>"),
       false, false, 1, {"musicOn=false", "fps=1"}, {"fps"}},
      {"unparsable values", Doc("<musicOn>yes</musicOn><tutorialFinished>x</tutorialFinished><fps>1.5</fps>"),
       true, true, 1, {"musicOn=true", "fps=1"}, {"musicOn", "tutorialFinished", "fps"}},
      {"nested content", Doc("<fps><b/>0</fps>"), false, false, 1, {"fps=1"}, {"fps"}},
      {"missing members keep the constructor's values", Doc(""), false, false, 5, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Guarded r;
    std::vector<std::string> skipped;
    ASSERT_TRUE(XmlDeserialize(c.doc, r, &skipped));
    EXPECT_EQ(r.tutorialFinished, c.tutorial);
    EXPECT_EQ(r.GetMusicOn(), c.music);
    EXPECT_EQ(r.GetFps(), c.fps);
    // Fallbacks go through the setter and are logged like stored values. tutorialFinished is a
    // plain field, so its replacement shows in the value and in skipped but not here.
    EXPECT_EQ(r.calls, c.calls);
    EXPECT_EQ(skipped, c.skipped);
  }
}
