#pragma once

#include "foundation/UMyXMLClass.h"

namespace quorlin {

/// Maps the running program's settings file to fields. The file is loaded anew for every read and every write, so
/// what a sibling program stored in the meantime is kept. Nothing is written into a file that did not load.
class TXMLSettings
{
public:
    explicit TXMLSettings(const QString& fAppName = ProductName);
    virtual ~TXMLSettings() = default;

    const QString& XmlFileName() const { return oXmlFileName; }

    /// False, with every field as it was, when the file is missing or malformed.
    bool ReadXml();
    virtual bool WriteXML();

    static QString BoolToXMLString(bool fFlag) { return fFlag ? "Y" : "N"; }

    /// The range of the font sizes that the programs store.
    static constexpr int MinFontSize = 6;
    static constexpr int MaxFontSize = 40;

protected:
    /// An override calls the inherited operation first.
    virtual void ReadXMLValues() = 0;
    virtual void WriteXMLValues() = 0;

    /// The document; only inside ReadXMLValues and WriteXMLValues.
    TXMLIO& XML() { return *oXML; }

    // These leave a number or a flag alone, and give False, when its element is missing or unusable.
    bool ReadIntegerNode(const QString& fPath, int& fNumber);
    /// The same, then brings the number into its range: a hand-edited file may hold anything.
    bool ReadIntegerNode(const QString& fPath, int& fNumber, int fMin, int fMax);
    bool ReadBooleanNode(const QString& fPath, bool& fFlag);
    /// A missing element reads as empty; True when the text is not.
    bool ReadStringNode(const QString& fPath, QString& fText);

    // These write only into an element that exists.
    void WriteIntegerNode(const QString& fPath, int fNumber);
    void WriteBooleanNode(const QString& fPath, bool fFlag);
    void WriteStringNode(const QString& fPath, const QString& fText);
    /// Creates the element, under a parent that exists.
    void WriteOrCreateBooleanNode(const QString& fPath, bool fFlag);

private:
    QString oXmlFileName;
    std::optional<TXMLIO> oXML;
};

} // namespace quorlin
