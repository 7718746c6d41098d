#include "platform/widgets/UKeyboardLetters.h"

#include "platform/desktop/ULanguage.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabBar>

namespace quorlin {

namespace {

/// The caption as it was translated, before the letter was added: a translation is found by that string alone.
constexpr const char* PlainCaptionProperty = "quorlinPlainCaption";
constexpr const char* DataCaptionProperty = "quorlinDataCaption";

/// The letter after a single "&", or a null character; "&&" stands for an ampersand.
QChar KeyboardLetter(const QString& fCaption)
{
    for (qsizetype i = 0; i + 1 < fCaption.size(); ++i) {
        if (fCaption[i] != '&')
            continue;
        if (fCaption[i + 1] != '&')
            return fCaption[i + 1].toLower();
        ++i;
    }
    return {};
}

/// Where the letter goes: a word's initial first, then any letter or digit; -1 when all are taken.
qsizetype FreeLetterAt(const QString& fCaption, const QSet<QChar>& fTaken)
{
    const auto isFree = [&](qsizetype fAt) {
        return fCaption[fAt].isLetterOrNumber() && !fTaken.contains(fCaption[fAt].toLower());
    };
    for (qsizetype i = 0; i < fCaption.size(); ++i) {
        if ((i == 0 || fCaption[i - 1].isSpace()) && isFree(i))
            return i;
    }
    for (qsizetype i = 0; i < fCaption.size(); ++i) {
        if (isFree(i))
            return i;
    }
    return -1;
}

} // namespace

void GiveKeyboardLetters(const QWidget& fWindow, const QList<QAbstractButton*>& fButtons)
{
    QSet<QChar> taken;
    const auto take = [&](const QString& fCaption) {
        if (const QChar letter = KeyboardLetter(fCaption); !letter.isNull())
            taken.insert(letter);
    };
    for (const QAbstractButton* button : fWindow.findChildren<QAbstractButton*>()) {
        if (!button->isHidden())
            take(button->text());
    }
    for (const QLabel* label : fWindow.findChildren<QLabel*>()) {
        if (label->buddy())
            take(label->text());
    }
    for (const QGroupBox* group : fWindow.findChildren<QGroupBox*>())
        take(group->title());
    for (const QTabBar* tabs : fWindow.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            take(tabs->tabText(i));
    }

    for (QAbstractButton* button : fButtons) {
        QString caption = button->text();
        if (button->isHidden() || caption.isEmpty() || !KeyboardLetter(caption).isNull() ||
            button->property(DataCaptionProperty).toBool())
            continue;
        const qsizetype at = FreeLetterAt(caption, taken);
        if (at < 0)
            continue;
        taken.insert(caption[at].toLower());
        button->setProperty(PlainCaptionProperty, button->text());
        button->setText(caption.insert(at, '&'));
    }
}

void LeaveWithoutKeyboardLetter(QAbstractButton& fButton)
{
    fButton.setProperty(DataCaptionProperty, true);
}

void RetranslateKeyboardLetters(const QWidget& fWindow, const QList<QAbstractButton*>& fButtons)
{
    for (QAbstractButton* button : fButtons) {
        const QString plain = button->property(PlainCaptionProperty).toString();
        // A caption that the window has set again since keeps its own.
        if (plain.isEmpty() || QString(button->text()).remove('&') != QString(plain).remove('&'))
            continue;
        button->setProperty(PlainCaptionProperty, {});
        button->setText(Retranslated(plain).value_or(plain));
    }
    GiveKeyboardLetters(fWindow, fButtons);
}

} // namespace quorlin
