/*
 * Builds notices and questions as HTML from translated texts and shows them modally. Fragments are
 * added first and ShowModal comes last; for a question, only mrYes counts as consent. Some texts
 * are escaped as plain text while others are passed on with their markup, so check which kind a
 * text is before moving it. The fShowAgain flag goes by reference to ShowModal, so the caller has
 * to store it afterwards if it is to last.
 */
#include "foundation/ui/UQuorlinMessages.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyText.h"
#include "foundation/UUpdateCheck.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "platform/desktop/UPlainText.h"

namespace quorlin {

namespace {

struct TQuorlinMessages
{
    // Gives the free functions here a translation context. Renaming it without the translation
    // files would leave the source texts on the screen.
    Q_DECLARE_TR_FUNCTIONS(quorlin::TQuorlinMessages)
};

using TTexts = TDMTransQuorlin;

const QString BodyFont = QStringLiteral(R"(<FONT SIZE="18">)");

} // namespace

void ShowReorderTracksNotice(QWidget* fOwner, bool& fShowAgain)
{
    THTMLMessage notice(fOwner);
    notice.AddHeading(TDMTrans::strgsInformation());
    notice.AddPost(BodyFont + TTexts::strgsMess_72());
    notice.ShowModal(fShowAgain);
}

bool AskCleanSettingsQuestion(QWidget* fOwner, bool& fShowAgain)
{
    THTMLMessageQuestion question(fOwner);
    question.SetWidth(550);
    question.AddHeading(TDMTrans::strgsInformation());
    question.Add(BodyFont + TTexts::strgmess_19() + "<br>");
    // The breaks are appended after escaping; inside the escaped part they would appear as literal
    // text.
    question.Add(TTexts::strgmess_20().toHtmlEscaped() + "<br><br>");
    question.AddPost(TDMTrans::strgsmess_3());
    return question.ShowModal(fShowAgain) == mrYes;
}

void ShowAddFoldersTip(QWidget* fOwner, bool& fShowAgain)
{
    THTMLMessage tip(fOwner, TDMTrans::strgsAddfolders() + "...");
    tip.AddHeading(TQuorlinMessages::tr("Tip!"));
    tip.Add(BodyFont + TTexts::strgsmess_1());
    tip.Add(TTexts::strgsmess_2() + " <B>" + TDMTrans::strgsFolders() + "</B> (" + TDMTrans::strgsNotFiles() + ')');
    tip.AddPost(TTexts::strgsmess_3().toHtmlEscaped());
    tip.ShowModal(fShowAgain);
}

void ShowTaggerNotice(QWidget* fOwner, bool& fShowAgain)
{
    THTMLMessage tip(fOwner, TQuorlinMessages::tr("Loading Quorlin Tagger"));
    tip.AddHeading(TQuorlinMessages::tr("Tip!"));
    tip.Add(
        BodyFont +
        TQuorlinMessages::tr(
            "After fixing your metadata in the Quorlin Tagger, do not forget to refresh this library to see your changes reflected.") +
        "<br><br>");
    tip.AddPost(TQuorlinMessages::tr(
        "Please click in the Tagger: <B>Main menu > Library > Refresh all tracks in a library</B> or the corresponding icon."));
    tip.ShowModal(fShowAgain);
}

void ShowSearchSyntaxHelp(QWidget* fOwner, const QString& fTitle)
{
    THTMLMessage help(fOwner, TDMTrans::strgsSearchsyntax());
    help.SetWidth(620);
    help.AddHeading(fTitle);
    help.Add(BodyFont + "<B>" + TDMTrans::strgsSearchsyntax() + ": </B>" + TDMTrans::strgsNotcasesensitive());
    // The list's tags span several calls: this one opens the list and its first item, the next
    // closes that item, and the last Add closes the second item and the list. Moving or dropping a
    // fragment unbalances them.
    help.Add("<ul><li><B>" + CapitalizeWords(TTexts::strgsComposer()) + " &amp; " +
             CapitalizeWords(TTexts::strgsperformers()) + "</B><br>");
    help.Add(TTexts::strgsMess_99() + "<br>" + TTexts::strgsMess_98() + "<br></li>");
    help.Add("<li><B>" + CapitalizeWords(TTexts::strgscompositions()) + "</B><br>");
    help.Add(TTexts::strgsMess_97() + "<br>" + TTexts::strgsMess_96() + "</li></ul>");
    help.AddPost(TTexts::strgsMess_95());
    help.ShowModal();
}

bool AskUpgrade(QWidget* fOwner, const QString& fVersion, const QString& fNews)
{
    // The news of a version fills a few screens at most. Laid out whole, a megabyte of it kept the window frozen for
    // minutes, the longer the more deeply its tags nest.
    constexpr qsizetype maxNewsLength = 32 * 1024;
    constexpr qsizetype maxVersionLength = 64;
    THTMLMessageQuestion question(fOwner, TQuorlinMessages::tr("New Version"));
    // Cut before escaping, because a cut afterwards could split an entity such as &amp; in the
    // middle. The 64 characters are thus counted in the version as received.
    question.Add(FormatText(TTexts::strgsmess_64(), {fVersion.left(maxVersionLength).toHtmlEscaped()}));
    // SafeRichText runs before the cut, so the limit of 32768 characters applies to its result and
    // not to the raw news. The enclosing div is added last and does not count towards it.
    question.Add("<div>" + CutSafeRichText(SafeRichText(fNews), maxNewsLength) + "</div>");
    question.AddPost("<p>" + TQuorlinMessages::tr("Would you like to upgrade?") + "</p>");
    return question.ShowModal() == mrYes;
}

void CheckForUpdates(QWidget& fWindow, bool fVerbose)
{
    const auto ask = [&](const TVersionInfo& fNewest) { return AskUpgrade(&fWindow, fNewest.Version, fNewest.News); };
    // A true result only requests closing. The window's own close handling still runs: a
    // TMainFormBase asks FormClose, saves its settings, and may stay open.
    if (UpdateCheck(TDMTrans::strgsLNG(), fVerbose, ask))
        fWindow.close();
}

} // namespace quorlin
