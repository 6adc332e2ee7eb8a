#pragma once
// XmlText: writes and reads the XML form of a flat record — a declaration,
// one root element carrying the xsi and xsd namespace declarations, and one
// child element per member holding its value as text:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <tutorialFinished>false</tutorialFinished>
//   </PlayerData>
//
// Lines end with `newLine`; there is no line break after the closing root tag.
// The declared encoding names the in-memory text writer of the stored form; the
// text itself is UTF-8, and the reader ignores the declaration and parses the
// text as given. Reading never throws: a document that is not well-formed, or
// whose root is not the expected element in no namespace, is an error result.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlWriteOptions {
  std::string newLine = "\n";  ///< between lines (LF, the line ending of every target platform)
};

/// The outcome of reading a document. Converts to true when it succeeded.
struct XmlReadResult {
  bool ok = true;
  std::string error;  ///< what was wrong, with line and column where known; empty when ok
  explicit operator bool() const { return ok; }
};

class XmlText {
 public:
  /// One (element name, value text) pair per member, written in this order.
  using Elements = std::vector<std::pair<std::string, std::string>>;
  /// Called for each child element of the root that is in no namespace, in document
  /// order, with its name and text content; `hasChildElements` marks content that is not text.
  using ElementVisitor = std::function<void(std::string_view name, std::string_view text, bool hasChildElements)>;

  /// The whole document as text (UTF-8).
  [[nodiscard]] static std::string Write(std::string_view rootName, const Elements& elements,
                                         const XmlWriteOptions& options = {});
  /// Parses `text` completely first; only a well-formed document with the expected root
  /// is visited, so nothing is applied from a broken one.
  [[nodiscard]] static XmlReadResult Read(std::string_view text, std::string_view rootName,
                                          const ElementVisitor& visit);
  /// Escapes text for element content (&, <, >, and CR so that it reads back).
  [[nodiscard]] static std::string Escape(std::string_view text);
};

}  // namespace engine
