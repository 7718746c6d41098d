#pragma once

#include "platform/desktop/UFolders.h"

#include <QStringList>

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace quorlin {

/// The suite's XML document. Elements are addressed by node paths: names joined by "//", starting below the root
/// element, where each "//" reaches any depth. A single value is that of the first match. A document that is not
/// loaded reads as empty, takes no values and is never saved.
class TXMLIO
{
public:
    /// Stands for the running program's settings file, which is not read before LoadFile.
    explicit TXMLIO(const QString& fAppName = ProductName, bool fPrivateDir = true);

    static QString XMLSettingsFileName(const QString& fAppName = ProductName, bool fPrivate = true);
    const QString& Filename() const { return oFilename; }
    bool Loaded() const { return !Root().empty(); }

    // Loading gives Loaded. Only a missing file leaves the document as it was.
    bool SetFilename(const QString& fFilename);
    bool LoadFile();
    /// In the encoding that the bytes declare.
    bool LoadFromStream(const QByteArray& fStream);
    bool LoadFromString(const QString& fText);
    bool LoadFromClipBoard();

    [[nodiscard]] bool SaveFile() const { return SaveFile(oFilename); }
    [[nodiscard]] bool SaveFile(const QString& fFilename) const;
    /// The system's reason why the last save failed.
    const QString& SaveError() const { return oSaveError; }
    /// Indented UTF-8.
    QByteArray SaveToStream() const;

    pugi::xml_node Root() const { return oDOM.document_element(); }
    /// The elements in document order; none for a malformed path.
    std::vector<pugi::xml_node> SelectNodes(const QString& fPath) const;
    bool NodeExist(const QString& fPath) const { return !FirstNode(fPath).empty(); }
    QString CoreGetValue(const QString& fPath) const { return ElementText(FirstNode(fPath)); }
    /// Tells an empty element from a missing one.
    std::optional<QString> CoreGetValue2(const QString& fPath) const;
    QStringList CoreGetValues(const QString& fPath, bool fDecode = false) const;
    /// For each element, its attribute values in order, decoded; with names, each as "name=value".
    QList<QStringList> CoreGetValuesAttributes(const QString& fPath, bool fWithNames = false) const;
    /// Hands each element's attributes to the callback as "name=value", not decoded; gives the number of elements.
    qsizetype ReadAttributes(const QString& fPath, const std::function<void(const QStringList&)>& fCallback) const;

    // Writing gives whether the value was stored.
    /// Only into an element that exists.
    bool CoreSetValue(const QString& fPath, const QString& fValue);
    /// Appends an element to a parent that exists.
    bool CoreCreateValue(const QString& fPath, const QString& fValue);
    bool CoreSetORCreateValue(const QString& fPath, const QString& fValue);
    /// The same, and creates missing parents too.
    bool SetOrCreateWithParents(const QString& fPath, const QString& fValue);

    /// All the text inside the element.
    static QString ElementText(pugi::xml_node fElement);
    /// Changes nothing in an element that begins with another element.
    static bool SetElementValue(pugi::xml_node fElement, const QString& fValue);

    struct TParentPath
    {
        QString Parent;
        QString LastStep;
    };
    /// "root" and no last step for a path of one step.
    static TParentPath FindParentPath(const QString& fPath);
    static QString XmlDelim() { return "//"; }

    // XML as text

    static QString FileHeader(const QString& fEncoding);
    static QString FileHeaderUTF8() { return FileHeader("utf-8"); }
    static QString OpenBlock(const QString& fName) { return '<' + fName + '>'; }
    static QString CloseBlock(const QString& fName) { return "</" + fName + '>'; }
    static QString OpenBody() { return OpenBlock("body"); }
    static QString CloseBody() { return CloseBlock("body"); }

    /// Writes " & / < > and, when asked, CR LF as "%22" and the like. A percent sign that would be misread is escaped
    /// too, so that every text comes back from DecodeSpecialChar as it was.
    static QString EncodeSpecialChar(const QString& fText, bool fLineBreaks = false);
    /// Whether EncodeSpecialChar writes an escape for this character.
    static bool IsSpecialChar(QChar fCharacter);
    static QString DecodeSpecialChar(const QString& fText, bool fLineBreaks = false);
    /// Without the characters that would make a document unreadable: control codes and halves of surrogate pairs.
    static QString WithoutForbiddenChars(const QString& fText);
    /// name="encoded value"; empty for a blank value.
    static QString CoreAttibuteFormat(const QString& fName, const QString& fValue, bool fAddSpace);

    /// Writes a document that holds these lines in its root element.
    [[nodiscard]] static bool WriteIniXmlFile(const QString& fFilename, const QStringList& fLines);
    /// Replaces the content of one block of a file, as text. False for a missing block, or a malformed file.
    [[nodiscard]] static bool UpdateXML(const QString& fFilename, const QString& fBlock, const QString& fContent);

private:
    pugi::xml_node FirstNode(const QString& fPath) const;
    bool Parse(const QByteArray& fBytes, pugi::xml_encoding fEncoding);

    QString oFilename;
    mutable QString oSaveError;
    pugi::xml_document oDOM;
};

/// One value of the running program's settings file.
QString ReadXMLSettingValue(const QString& fPath, const QString& fAppName = ProductName);
/// False, with nothing written, when the file does not load or lacks the element.
bool WriteXMLSettingValue(const QString& fPath, const QString& fValue, const QString& fAppName = ProductName);
/// A password or key of the settings file. One that was typed there in clear is stored back in its protected form.
QString ReadSecretSetting(const QString& fPath, const QString& fAppName = ProductName);

} // namespace quorlin
