// A rule is one action with its parameters, written as one line of text: fields joined by "||", the action first.
#pragma once

#include "tagio/UTrackFields.h"

namespace quorlin {

/// With the fields that follow each action. A search on one tag goes on with estrReplace or estrMove and their
/// fields; estrSearchText then ends with the occurrence.
enum TEnumStrAction {
    esrtNone,
    esrtaddtext,         // text, where, offset
    estrAddSpace,        // characters, where
    estrDeleteSpace,     // characters, where
    estrclipboard,       // where, offset
    estrSearchText,      // text, kind, case sensitive, whole word
    estrSearchDelimiter, // pair, include the delimiters, occurrence
    estrSearchSeparated, // separator, part, occurrence
    esrtSearchPosition,  // from, length, offset
    estrReplace,         // replacement
    estrMove,            // where, offset
    estrCopy,
    estrCutPaste,
    estrSwap,
    estrLastFirst,     // with roles, delimiter
    estrFirstLast,     // with roles, delimiter
    estrNumeric2Roman, // text after
    estrRoman2Numeric, // leading, text after
    estrTransNotes,    // from, to
    estrNumMovement,   // text before, "N" or "R", leading, text after, offset
    estrPad,           // width, character
};

enum TEnumStrParameter {
    espnone,
    espBefore,
    espAfter,
    espAround,
    espBegin,
    espEnd,
    espReplace,
    espNormal,
    espWildcard,
    espRegEx,
};

QString StrActionName(TEnumStrAction fAction);
QString StrParameterName(TEnumStrParameter fParameter);
QString StrBooleanName(bool fFlag);

/// The fields of a rule's text. One that is missing or unreadable gives an empty text, 0, False or "none".
class TRuleFields
{
public:
    TRuleFields() = default;
    explicit TRuleFields(const QString& fText);

    /// A value that would break the layout is escaped; all others stand as they are.
    static QString Join(const QStringList& fValues);

    QString Text(qsizetype fField) const { return oValues.value(fField); }
    int Integer(qsizetype fField) const;
    bool Boolean(qsizetype fField) const;
    TEnumStrAction Action(qsizetype fField) const;
    TEnumStrParameter Parameter(qsizetype fField) const;

private:
    QStringList oValues;
};

/// One row of a rule list.
struct TRule
{
    bool Include = true;
    QString Tags; // a field's identifier, or those of source and target joined by "||"
    QString TagsDisp;
    QString Params; // the options, "!*", and for two tags the transfer parameters
    QString ParamDisp;
    QString Notes;

    static TRule OnOneTag(TEnumTags fTag, const QString& fOptions, const QString& fDescription = {});
    static TRule OnTwoTags(TEnumTags fSource, TEnumTags fTarget, const QString& fOptions, const QString& fTransfer,
                           const QString& fDescription = {});

    bool IsOnTwoTags() const;
    QString Options() const;
    QString TransferParameters() const;
    bool operator==(const TRule&) const = default;
};

/// The fields that rules can work on.
inline constexpr TSetEnumTags ProcessableTags =
    AllTags - TSetEnumTags{etTrackNumber, etYear, etISRC, etRating, etPictureFileName, ettech};

} // namespace quorlin
