/*
 * Routes questions and notices through one replaceable function that the whole process shares,
 * with the log as the fallback.
 */
#include "foundation/UMessageService.h"

#include "foundation/UMyText.h"

#include <utility>

namespace quorlin {

namespace {

TMessagePresenter presenter;

TModalResult Present(TMessageKind fKind, const QString& fText)
{
    const QString text = ToEditorLineBreaks(fText);
    if (presenter)
        return presenter(fKind, text);
    // The message is passed as data for %s, since a percent sign in it would otherwise be read as
    // a format.
    qWarning("%s", qUtf8Printable(text));
    return mrNo;
}

} // namespace

TMessagePresenter SetMessagePresenter(TMessagePresenter fPresenter)
{
    // The former presenter goes to the caller, who can put it back later.
    return std::exchange(presenter, std::move(fPresenter));
}

TModalResult AskQuestion(const QString& fText)
{
    return Present(TMessageKind::Question, fText);
}

void ShowInformationBox(const QString& fText)
{
    Present(TMessageKind::Information, fText);
}

void ShowErrorBox(const QString& fText)
{
    Present(TMessageKind::Error, fText);
}

void ShowWarningBox(const QString& fText)
{
    Present(TMessageKind::Warning, fText);
}

} // namespace quorlin
