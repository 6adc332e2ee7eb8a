/*
 * Turns a language code into an ICU locale and applies that locale's collation, case mapping and
 * character boundaries to UTF-8 text. The constructor resolves the code through NormalizeLocale
 * and builds the collator at once, while FirstCharacter makes its segmenter on first use. Case
 * mapping and segmentation convert to UTF-16 and back; Compare hands ICU the UTF-8 bytes directly.
 * Where ICU lacks a locale or its data, the code falls back to root rules, byte order or single
 * code points.
 */
#include "engine/loc/CultureRules.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace engine {

namespace {

// forLanguageTag expects hyphens, so the code is normalised first. An empty code, "C" and a tag
// ICU rejects end in the root locale.
icu::Locale LocaleOf(std::string_view code) {
  std::string tag = CultureRules::NormalizeLocale(code);
  if (tag.empty()) return icu::Locale::getRoot();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
  return locale;
}

std::unique_ptr<icu::Collator> CreateCollator(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status) || !c) {
    // ICU functions do nothing when handed a status that already holds a failure, so it is reset
    // before the root attempt and again before the attribute is set.
    status = U_ZERO_ERROR;
    c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return nullptr;
  }
  // Punctuation and symbols are ordinary characters that sort before digits and
  // letters, rather than being skipped ("shifted") as some tailorings do.
  status = U_ZERO_ERROR;
  c->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
  return c;
}

/// Ill-formed sequences become U+FFFD.
icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

/// `s` in NFC; `s` itself when ICU has no normalisation data.
icu::UnicodeString Composed(const icu::UnicodeString& s) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return s;
  icu::UnicodeString out = nfc->normalize(s, status);
  return U_SUCCESS(status) ? out : s;
}

}  // namespace

// Lives on the heap, so moving a CultureRules leaves `segmented` at the address `characters`
// refers to.
struct CultureRules::Impl {
  icu::Locale locale;
  std::unique_ptr<icu::Collator> collator;  ///< null only when ICU has no collation data at all
  std::unique_ptr<icu::BreakIterator> characters;  ///< made on first use; null without break data
  icu::UnicodeString segmented;  ///< the text `characters` reads (it keeps a reference to it)
  bool charactersTried = false;
};

CultureRules::CultureRules(std::string code) : code_(std::move(code)), impl_(std::make_unique<Impl>()) {
  impl_->locale = LocaleOf(code_);
  impl_->collator = CreateCollator(impl_->locale);
}

// Defaulted here, where Impl is complete, because unique_ptr must be able to delete it.
CultureRules::~CultureRules() = default;
CultureRules::CultureRules(CultureRules&&) noexcept = default;
CultureRules& CultureRules::operator=(CultureRules&&) noexcept = default;

int CultureRules::Compare(std::string_view a, std::string_view b) const {
  // Callers should test only the sign: the collator path gives -1, 0 or 1, the byte-order fallback
  // may give other magnitudes.
  if (!impl_->collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult r = impl_->collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                    icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return a.compare(b);
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// The length may change: German "straße" has six letters and becomes the seven-letter "STRASSE".
std::string CultureRules::ToUpper(std::string_view text) const { return ToUtf8(FromUtf8(text).toUpper(impl_->locale)); }

std::string CultureRules::ToLower(std::string_view text) const { return ToUtf8(FromUtf8(text).toLower(impl_->locale)); }

std::string CultureRules::FirstCharacter(std::string_view text) const {
  if (text.empty()) return {};
  Impl& impl = *impl_;
  if (!impl.charactersTried) {
    // Set before the attempt, so a failed creation is not repeated on later calls.
    impl.charactersTried = true;
    UErrorCode status = U_ZERO_ERROR;
    impl.characters.reset(icu::BreakIterator::createCharacterInstance(impl.locale, status));
    if (U_FAILURE(status)) impl.characters.reset();
  }
  // This overwrites the text `characters` was reading, so the iterator must get setText again
  // before it moves.
  impl.segmented = Composed(FromUtf8(text));
  // Without break data, one code point: still never half of a surrogate pair.
  int32_t end = impl.segmented.moveIndex32(0, 1);
  if (impl.characters) {
    impl.characters->setText(impl.segmented);
    impl.characters->first();
    // A thumbs-up emoji with a skin tone is two code points in four UTF-16 units: moveIndex32 gave
    // 2, the segmenter gives 4.
    const int32_t next = impl.characters->next();
    if (next != icu::BreakIterator::DONE) end = next;
  }
  // tempSubString only aliases `segmented`, so it is converted before that text can change.
  return ToUtf8(impl.segmented.tempSubString(0, end));
}

std::string CultureRules::NormalizeLocale(std::string_view locale) {
  // Cutting comes first so that "C.UTF-8" is recognised as "C"; "cs_CZ.UTF-8" is cut at index 5
  // and ends as "cs-CZ".
  auto cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string tag(locale);
  for (char& c : tag)
    if (c == '_') c = '-';
  return tag;
}

std::string CultureRules::LanguageAndScript(std::string_view localeOrCode) {
  std::string tag = NormalizeLocale(localeOrCode);
  if (tag.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage()) return {};
  // Supplies a script the code leaves out: "zh-CN" expands to zh-Hans-CN and gives "zh-Hans".
  locale.addLikelySubtags(status);
  if (U_FAILURE(status)) return {};
  std::string out = locale.getLanguage();
  if (*locale.getScript()) out += std::string("-") + locale.getScript();
  return out;
}

}  // namespace engine
