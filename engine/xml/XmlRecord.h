#pragma once
// XmlRecord<T>: the member list of a plain record type, written once and used
// in both directions. Fields and properties (getter + setter) are listed in the
// order they are written; reading applies each element through its member as it
// is met, in document order, so setter side effects run in that order.
//
//   struct PlayerData {
//     bool tutorialFinished = false;
//     bool GetMusicOn() const;  void SetMusicOn(bool v);
//     static engine::XmlRecord<PlayerData> XmlMembers() {
//       return engine::XmlRecord<PlayerData>("PlayerData")
//           .Member("tutorialFinished", &PlayerData::tutorialFinished)
//           .Member("musicOn", &PlayerData::GetMusicOn, &PlayerData::SetMusicOn);
//     }
//   };
//   std::string text = engine::XmlSerialize(data);
//   PlayerData read;  if (auto r = engine::XmlDeserialize(text, read); !r) log(r.error);
//
// Reading is lenient: members may come in any order, unknown elements are
// skipped, a missing member keeps the value the record already has (its
// constructor's), and a value that does not parse keeps it too while the
// other members are still read — unless the member names a fallback (and
// which values it accepts): an unreadable or refused value then sets the
// fallback through the member.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/xml/XmlText.h"
#include "engine/xml/XmlValue.h"

namespace engine {

/// Value types a record member may have.
template <class V>
concept XmlMemberValue = std::same_as<V, bool> || std::same_as<V, std::string> || std::floating_point<V> ||
                         (std::integral<V> && !std::same_as<V, bool> && (sizeof(V) < 8 || std::is_signed_v<V>));

/// What a member becomes when its stored text does not parse or holds a value it refuses.
template <class V>
struct XmlFallback {
  V value{};                                   ///< applied through the member, as a read value is
  std::function<bool(const V&)> accepts = {};  ///< null: every value that parses
};

template <class T>
class XmlRecord {
 public:
  /// `rootName`: the root element's name (a valid XML name without prefix).
  explicit XmlRecord(std::string rootName) : rootName_(std::move(rootName)) {}

  /// A public field. `fallback`: what the field becomes when its text is unreadable or refused.
  template <XmlMemberValue V>
  XmlRecord& Member(std::string name, V T::*field, std::type_identity_t<std::optional<XmlFallback<V>>> fallback = {}) {
    return Add<V>(std::move(name), [field](const T& r) { return FormatValue(r.*field); },
                  [field](T& r, V v) { r.*field = std::move(v); }, std::move(fallback));
  }

  /// A property: read through `get`, written through `set`.
  template <XmlMemberValue V, class S>
    requires std::convertible_to<V, std::remove_cvref_t<S>>
  XmlRecord& Member(std::string name, V (T::*get)() const, void (T::*set)(S),
                    std::type_identity_t<std::optional<XmlFallback<V>>> fallback = {}) {
    return Add<V>(std::move(name), [get](const T& r) { return FormatValue((r.*get)()); },
                  [set](T& r, V v) { (r.*set)(std::move(v)); }, std::move(fallback));
  }

  /// A property whose getter returns a const reference (strings).
  template <XmlMemberValue V, class S>
    requires std::convertible_to<V, std::remove_cvref_t<S>>
  XmlRecord& Member(std::string name, const V& (T::*get)() const, void (T::*set)(S),
                    std::type_identity_t<std::optional<XmlFallback<V>>> fallback = {}) {
    return Add<V>(std::move(name), [get](const T& r) { return FormatValue((r.*get)()); },
                  [set](T& r, V v) { (r.*set)(std::move(v)); }, std::move(fallback));
  }

  [[nodiscard]] const std::string& RootName() const { return rootName_; }

  /// The record's document text (see XmlText for the form).
  [[nodiscard]] std::string Write(const T& record, const XmlWriteOptions& options = {}) const {
    XmlText::Elements elements;
    elements.reserve(members_.size());
    for (auto& m : members_) elements.emplace_back(m.name, m.write(record));
    return XmlText::Write(rootName_, elements, options);
  }

  /// Reads `text` into `record`. An element whose value does not parse (or that its member
  /// refuses) sets the member's fallback, or is skipped when it has none, and is named in
  /// `skipped` (when given); the result is still a success.
  XmlReadResult Read(std::string_view text, T& record, std::vector<std::string>* skipped = nullptr) const {
    return XmlText::Read(text, rootName_, [&](std::string_view name, std::string_view value, bool nested) {
      for (auto& m : members_) {
        if (m.name != name) continue;
        if (nested || !m.read(record, value)) {
          if (m.fallback) m.fallback(record);
          if (skipped) skipped->emplace_back(name);
        }
        return;
      }
    });
  }

 private:
  struct MemberInfo {
    std::string name;
    std::function<std::string(const T&)> write;
    std::function<bool(T&, std::string_view)> read;  ///< false when the text does not parse or is refused
    std::function<void(T&)> fallback;                ///< null: the member keeps its value
  };

  template <class V, class Apply>
  XmlRecord& Add(std::string name, std::function<std::string(const T&)> write, Apply apply,
                 std::optional<XmlFallback<V>> fallback) {
    std::function<bool(const V&)> accepts = fallback ? fallback->accepts : nullptr;
    auto read = [apply, accepts](T& r, std::string_view text) {
      V v{};
      if (!ParseValue(text, v) || (accepts && !accepts(v))) return false;
      apply(r, std::move(v));
      return true;
    };
    std::function<void(T&)> reset;
    if (fallback) reset = [apply, value = fallback->value](T& r) { apply(r, V(value)); };
    members_.push_back({std::move(name), std::move(write), std::move(read), std::move(reset)});
    return *this;
  }

  template <class V>
  static std::string FormatValue(const V& v) {
    if constexpr (std::is_same_v<V, std::string>) return v;
    else if constexpr (std::is_same_v<V, bool>) return XmlValue::Format(v);
    else if constexpr (std::is_floating_point_v<V>) return XmlValue::Format(v);
    else return XmlValue::Format(static_cast<std::int64_t>(v));
  }

  template <class V>
  static bool ParseValue(std::string_view text, V& out) {
    if constexpr (std::is_same_v<V, std::string>) {
      out = std::string(text);
      return true;
    } else if constexpr (std::is_same_v<V, bool> || std::is_floating_point_v<V>) {
      return XmlValue::Parse(text, out);
    } else {
      std::int64_t v = 0;
      if (!XmlValue::Parse(text, v, static_cast<std::int64_t>(std::numeric_limits<V>::min()),
                           static_cast<std::int64_t>(std::numeric_limits<V>::max())))
        return false;
      out = static_cast<V>(v);
      return true;
    }
  }

  std::string rootName_;
  std::vector<MemberInfo> members_;
};

/// Record types that list their members in `static XmlRecord<T> XmlMembers()`.
template <class T>
concept XmlSerializable = requires {
  { T::XmlMembers() } -> std::convertible_to<XmlRecord<T>>;
};

/// The document text of `record`.
template <XmlSerializable T>
[[nodiscard]] std::string XmlSerialize(const T& record, const XmlWriteOptions& options = {}) {
  return T::XmlMembers().Write(record, options);
}

/// Reads `text` into `record` (normally a freshly constructed one); never throws.
template <XmlSerializable T>
XmlReadResult XmlDeserialize(std::string_view text, T& record, std::vector<std::string>* skipped = nullptr) {
  return T::XmlMembers().Read(text, record, skipped);
}

}  // namespace engine
