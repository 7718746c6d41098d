/*
 * Runs the load, map and save cycle around the fields of a derived class. ReadXml and WriteXML
 * load the document, call the derived class's hook and release the document again; the node
 * helpers work on it only during that time.
 */
#include "foundation/UXMLSettingsClass.h"

#include "foundation/UMyNumbers.h"

#include <QScopeGuard>

namespace quorlin {

TXMLSettings::TXMLSettings(const QString& fAppName) : oXmlFileName(TXMLIO::XMLSettingsFileName(fAppName)) {}

bool TXMLSettings::ReadXml()
{
    // The guard releases the document on each way out, also when a hook throws. XML() must not be
    // used after that.
    const auto release = qScopeGuard([this] { oXML.reset(); });
    if (!oXML.emplace().SetFilename(oXmlFileName))
        return false;
    ReadXMLValues();
    return true;
}

bool TXMLSettings::WriteXML()
{
    const auto release = qScopeGuard([this] { oXML.reset(); });
    if (!oXML.emplace().SetFilename(oXmlFileName))
        return false;
    // The values go into the document just loaded, so elements that the hook does not touch are
    // saved as they were read.
    WriteXMLValues();
    return oXML->SaveFile();
}

bool TXMLSettings::ReadIntegerNode(const QString& fPath, int& fNumber)
{
    const auto number = TryStrToInt(XML().CoreGetValue(fPath));
    fNumber = number.value_or(fNumber);
    return number.has_value();
}

bool TXMLSettings::ReadIntegerNode(const QString& fPath, int& fNumber, int fMin, int fMax)
{
    const bool isRead = ReadIntegerNode(fPath, fNumber);
    // The clamp also runs after a failed read, so a default outside the range is corrected too.
    // With a range of 6 to 40, a stored 72 becomes 40 and still gives True.
    fNumber = std::clamp(fNumber, fMin, fMax);
    return isRead;
}

bool TXMLSettings::ReadBooleanNode(const QString& fPath, bool& fFlag)
{
    // Only the first letter counts: " yes" is read as "Y" and "no" as "N", while "1" is refused.
    const QString letter = XML().CoreGetValue(fPath).trimmed().left(1).toUpper();
    if (letter != "Y" && letter != "N")
        return false;
    fFlag = letter == "Y";
    return true;
}

bool TXMLSettings::ReadStringNode(const QString& fPath, QString& fText)
{
    fText = XML().CoreGetValue(fPath);
    return !fText.isEmpty();
}

void TXMLSettings::WriteIntegerNode(const QString& fPath, int fNumber)
{
    WriteStringNode(fPath, QString::number(fNumber));
}

void TXMLSettings::WriteBooleanNode(const QString& fPath, bool fFlag)
{
    WriteStringNode(fPath, BoolToXMLString(fFlag));
}

void TXMLSettings::WriteStringNode(const QString& fPath, const QString& fText)
{
    XML().CoreSetValue(fPath, fText);
}

void TXMLSettings::WriteOrCreateBooleanNode(const QString& fPath, bool fFlag)
{
    XML().CoreSetORCreateValue(fPath, BoolToXMLString(fFlag));
}

} // namespace quorlin
