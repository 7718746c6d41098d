#pragma once

#include "reference/UCodedComposition.h"

#include <array>

namespace quorlin {

class TXMLIO;

/// The languages in which a title can be shown.
enum TeLang { elEN, elFR, elDE, elIT };

// A Leading is a number layout, as PadLeadingNumber takes it.

struct TRSettingsTonality
{
    QString HalfNotes = "A"; // "A" sign, "F" word, "S" symbol
    QString DelimHalfNote;
    QString MajMin = "A"; // "A" sign, "F" word
    QString DelimMajMin = "-";
};

struct TRSettingsOpus
{
    bool ShowDot = false;
    QString Format = "A"; // "A" for "Op", else "Opus"
    QString Delimiter = " ";
    QString Leading;
};

struct TRSettingsInstruments
{
    /// False joins the instruments with commas and "and".
    bool Ampercent = true;
};

struct TRSettingsNickname
{
    std::array<QString, 2> Separator{"\"", "\""};
};

struct TRSettingsCatalog
{
    bool ShowDot = false;
    bool AddSpace = false;
    QString Leading;
};

struct TRSettingsRanking
{
    QString symbol;
    bool AddSpace = false;
    QString Leading;
};

struct TSettings
{
    TRSettingsTonality Tonality;
    TRSettingsOpus Opus;
    TRSettingsInstruments Instruments;
    TRSettingsNickname NickName;
    TRSettingsCatalog Catalog;
    TRSettingsRanking Ranking;
};

/// Turns a coded composition into the title that the user's settings ask for. Set or read the settings; then, for each
/// composition, call SetRawInput and take the whole title or single parts.
class TCompositionFormater
{
public:
    static constexpr int PartCount = 8;

    /// "EN", "FR", "DE" or "IT"; anything else shows English.
    QString Language = "EN";
    /// The part letters in the order in which they are shown.
    QString Order = "INRCOKTY";
    /// By position in Order.
    std::array<bool, PartCount> OrderShow{true, true, true, true, true, true, true, true};
    TSettings Settings;
    /// The name of this set of settings.
    QString UsrName;
    /// How performers are named: "L,F" or "FL".
    QString AlbumArtist;
    /// What separates several names in one tag. They are escaped in the settings file only.
    QString ComposerDelimiter = ",";
    QString PerformerDelimiter = ";";

    /// Renders every part with the settings as they are now.
    void SetRawInput(const QString& fCoded);
    void BlankData();
    QString Format() const;
    /// One rendered part, trimmed; the year without its brackets.
    QString GetTopic(QChar fTopicCode) const;
    /// The parts that a TMappingCode names.
    QString GetMapppingValue(const QString& fCodes) const;
    QString Catalog() const { return Rendered('C'); }
    QString Opus() const { return Rendered('O'); }
    const QString& CatalogSorted() const { return oCatalogSorted; }
    const QString& OpusSorted() const { return oOpusSorted; }

    static QString ExtractYear(const QString& fRawinout);
    /// A coded key in full words: "en Mi bémol Majeur".
    static QString GetFormatNotes(const QString& fLng, const QString& fNote);

    /// The captions of the parts, in order.
    QStringList FromOrderToList() const;
    void FromListToOrder(const QStringList& fItems);

    // The "CC" block of a settings document. One that does not load changes nothing and gives False.

    /// Remembers the file for WriteXMLSettings.
    bool ReadXMLSettings(const QString& fFileName);
    bool ReadXMLSettingsFromStream(const QByteArray& fStream);
    [[nodiscard]] bool WriteXMLSettings() const;
    /// These settings as a document of their own, for a preset.
    QByteArray WriteXMLSettingsToStream() const;
    /// What a new set of settings starts from.
    static QByteArray DefaultSettingsDocument();
    static QString GetPerformersFormat(const QString& fFileName);

private:
    QString Rendered(QChar fLetter) const;
    bool IsHidden(QChar fLetter) const;
    QString Render(QChar fLetter, const QString& fValue) const;
    QString RenderInstruments(const QString& fValue) const;
    QString RenderOpus(const QString& fValue) const;
    QString RenderCatalog(const QString& fValue) const;
    std::optional<QString> RenderKey(const QString& fValue) const;
    void ReadSettings(const TXMLIO& fDocument);
    bool WriteSettings(TXMLIO& fDocument) const;

    QString oXmlFileName;
    std::array<QString, PartCount> oRendered; // by CompositionPartIndex
    QString oCatalogSorted;
    QString oOpusSorted;
};

} // namespace quorlin
