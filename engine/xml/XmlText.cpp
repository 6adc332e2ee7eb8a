/*
 * Builds a record's text by plain string concatenation and reads it back through pugixml. Read
 * drops a leading byte order mark, parses the text into a local document, checks for a single root
 * with the expected name, and only then lets VisitMembers pass the member elements to the caller's
 * visitor. The name and text given to the visitor point into that local document and a temporary
 * string, so a visitor must copy what it wants to keep.
 */
#include "engine/xml/XmlText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <exception>

namespace engine {

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-16"?>)";
constexpr std::string_view kNamespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Characters XML 1.0 cannot carry at all (C0 controls other than tab, LF, CR).
bool IsForbiddenControl(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// An element is in no namespace when its name has no prefix and it does not
// declare a default namespace (the root is in none, so nothing is inherited).
bool InNoNamespace(const pugi::xml_node& node) {
  std::string_view name = node.name();
  if (name.find(':') != std::string_view::npos) return false;
  pugi::xml_attribute xmlns = node.attribute("xmlns");
  // An explicitly empty xmlns also means no namespace, so such an element is accepted.
  return !xmlns || std::string_view(xmlns.value()).empty();
}

std::string Position(std::string_view text, std::ptrdiff_t offset) {
  auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  auto line = 1 + std::count(text.begin(), end, '\n');
  auto lastBreak = std::find(std::make_reverse_iterator(end), text.rend(), '\n');
  auto column = 1 + std::distance(lastBreak.base(), end);
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

XmlReadResult Fail(std::string message) { return {false, std::move(message)}; }

void VisitMembers(const pugi::xml_node& root, const XmlText::ElementVisitor& visit) {
  for (pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element || !InNoNamespace(child)) continue;
    std::string text;
    bool nested = false;
    for (pugi::xml_node part : child.children()) {
      // A value with a CDATA section in its middle arrives as several nodes, so the pieces are
      // joined in order.
      if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
      else if (part.type() == pugi::node_element) nested = true;
    }
    visit(child.name(), text, nested);
  }
}

}  // namespace

std::string XmlText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // An XML parser turns a raw CR into a line feed; a character reference survives reading.
      case '\r': out += "&#xD;"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // pass for control characters. A replaced character does not read back as the original.
        if (IsForbiddenControl(static_cast<unsigned char>(c))) out += "\xEF\xBF\xBD";  // U+FFFD
        else out += c;
    }
  }
  return out;
}

std::string XmlText::Write(std::string_view rootName, const Elements& elements, const XmlWriteOptions& options) {
  const std::string& nl = options.newLine;
  std::string out;
  out.append(kDeclaration).append(nl);
  out.append("<").append(rootName).append(kNamespaces);
  if (elements.empty()) return out.append(" />");
  out.append(">").append(nl);
  for (auto& [name, value] : elements) {
    // Only values are escaped; element names go out as they are and must already be valid XML
    // names.
    out.append("  <").append(name);
    if (value.empty()) out.append(" />");
    else out.append(">").append(Escape(value)).append("</").append(name).append(">");
    out.append(nl);
  }
  return out.append("</").append(rootName).append(">");
}

XmlReadResult XmlText::Read(std::string_view text, std::string_view rootName, const ElementVisitor& visit) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  pugi::xml_document doc;
  // Whitespace that is the sole content of an element is kept by parse_ws_pcdata_single, so a
  // string of spaces reads back, while the indentation between members is dropped.
  try {
    // The declared encoding names the writer of the stored form, not these bytes: parse as UTF-8.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(),
                                                    pugi::parse_default | pugi::parse_ws_pcdata_single,
                                                    pugi::encoding_utf8);
    if (parsed.status == pugi::status_no_document_element) return Fail("the document has no root element");
    if (!parsed) return Fail(std::string("not well-formed XML at ") + Position(text, parsed.offset) + ": " +
                             parsed.description());
  } catch (const std::exception& e) {
    return Fail(std::string("cannot read the document: ") + e.what());
  }
  int roots = 0;
  for (pugi::xml_node n : doc.children()) {
    if (n.type() == pugi::node_element) ++roots;
    else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return Fail("text outside the root element");
  }
  // pugixml accepts several top-level elements, so the single root has to be checked here.
  if (roots != 1) return Fail(roots == 0 ? "the document has no root element" : "the document has more than one root element");
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != rootName || !InNoNamespace(root))
    return Fail("the root element is <" + std::string(root.name()) + ">, expected <" + std::string(rootName) + ">");
  VisitMembers(root, visit);
  return {};
}

}  // namespace engine
