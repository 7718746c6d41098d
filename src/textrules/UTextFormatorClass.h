#pragma once

#include "textrules/UTextRoutines.h"

#include <functional>

namespace quorlin {

/// Stands between the album artists or the instruments of a track while rules work on them.
inline const QString ValueJoiner = QStringLiteral(" & ");

/// Which of a text's numbers or numerals are to be converted.
struct TGroupChoice
{
    QList<int> GroupNumbers; // from 0
    bool GroupAllTracks = false;
};

/// Applies one rule to one text at a time.
class TTextFormator
{
public:
    virtual ~TTextFormator() = default;

    // For the current row
    QString InputClipLine;
    int Counter = 0;

    /// Asks which matches of a text to convert. Without it, none is.
    std::function<TGroupChoice(const QString& fText, const QList<TSpan>& fMatches)> CB_PickGroup;

    /// A choice for all tracks lasts until options with another action are set.
    void SetOptions(const QString& fOptions);
    /// An unknown name changes nothing.
    virtual void SetTags(const QString& fTags);
    virtual void SetRule(const TRule& fRule);

    TEnumStrAction Action() const { return oFields.Action(0); }
    bool IsClipBoard() const { return Action() == estrclipboard; }
    /// Whether formatting a text may ask the user.
    bool NeedsChoice() const;

    QString Format(const QString& fInput);
    /// Formats the rule's field of a track.
    virtual void Apply(TTagValues& fValues) { fValues[oTag] = Format(fValues[oTag]); }

protected:
    /// What a search by delimiters, separator or position finds.
    TSpan FindSpan(const QString& fText) const;

    TRuleFields oFields;
    TEnumTags oTag = etTitle;

private:
    std::optional<QString> Run(const QString& fInput);
    QString DoAddSpace(QString fText) const;
    QString DoDeleteSpace(QString fText) const;
    std::optional<QString> DoSearchText(const QString& fInput) const;
    QString DoIfFound(const QString& fInput) const;
    QString DoReverseNames(const QString& fInput) const;
    QString ConvertChosen(const QString& fInput, const QRegularExpression& fPattern,
                          const std::function<QString(const QString&)>& fConvert);
    QString DoNumeric2Roman(const QString& fInput);
    QString DoRoman2Numeric(const QString& fInput);
    QString DoTranslateNotes(const QString& fInput) const;
    QString DoNumberMovement(const QString& fInput) const;
    QString DoPadaSerie(const QString& fInput) const;

    QRegularExpression oPattern;
    TGroupChoice oChoice;
};

/// Finds a part of one field and copies or moves it into another; or copies or swaps whole fields.
class TTextFormator2Lines : public TTextFormator
{
public:
    struct TAction2ColsParams
    {
        TEnumStrAction Action = esrtNone; // estrCopy or estrCutPaste
        TEnumStrParameter Position = espnone;
        int Offset = 0;
        bool AddDelim = false;
        QString Delim;
        bool DelSource = false;
        bool DelTarget = false;
    };

    void SetTags(const QString& fTags) override;
    void SetCol2Params(const QString& fParameters);
    void SetRule(const TRule& fRule) override;

    void Apply(TTagValues& fValues) override;

private:
    void TransferFound(TSpan fFound, QString& fSource, QString& fTarget) const;

    TEnumTags oTagTarget = etTitle; // the source is the inherited tag
    TAction2ColsParams oAction2ColsParams;
    QRegularExpression oSourcePattern;
};

} // namespace quorlin
