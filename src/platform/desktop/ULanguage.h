// The language of the user interface. Code writes its texts in English inside tr(); scripts/translations collects
// them into the catalogues of data/translations.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace quorlin {

/// The numbers are those of the settings files.
enum class TLanguage { English = 1, French = 2 };

TLanguage ActiveLanguage();

/// Switches every tr() and Qt's own dialogs to the language, and tells the listeners of OnLanguageChange. A program
/// calls it once before it builds any window. An unknown number means English.
void SetActiveLanguage(TLanguage fLanguage);

/// Runs fRefresh now and after every change of language, for as long as the context lives. A caption that is the
/// plain result of one tr() needs none of this, because TTranslationLink replaces it; texts put together do.
void OnLanguageChange(QObject* fContext, const std::function<void()>& fRefresh);

/// For a string that tr() returned, or an unchanged copy of it: the same message in the active language. Nothing for
/// any other string, even an equal one, so an album that is called "Title" is never taken for a caption.
std::optional<QString> Retranslated(const QString& fText);

} // namespace quorlin
