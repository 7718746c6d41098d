/*
 * Turns a frame of an ID3v2.2 tag, in place, into one that the later layout can hold. UpgradeFrame
 * looks up the three-letter identifier in a fixed table and swaps it for the four-letter one.
 * Links and pictures need more than a new name: a link's body begins with another frame's
 * identifier, and a picture's body is rebuilt by UpgradePicture.
 */
#include "tagio/id3v2/UID3v2Version22.h"

#include "tagio/id3v2/UID3v2Strings.h"

#include <QHash>

namespace quorlin::id3v2 {

namespace {

// Needs a body of at least one byte, since front() is taken below; UpgradeFrame checks this before
// it calls.
QByteArray UpgradePicture(const QByteArray& fBody)
{
    static const QHash<QString, QString> mimeTypes = {
        {"JPG", "image/jpeg"}, {"PNG", "image/png"}, {"GIF", "image/gif"}, {"BMP", "image/bmp"}};

    TStringReader reader(fBody);
    // Nulls are dropped and case is levelled, so "jpg" finds "JPG". A format outside the table is
    // kept as the MIME type itself: "-->", which marks a link in place of image data, stays "-->".
    const QString format = QString::fromLatin1(reader.Take(3)).remove(QChar::Null).toUpper();
    // Braced initialisers run in the order written, so the type byte, the description and the data
    // are read in the order of the body.
    const TID3v2Picture picture{.MIMEType = mimeTypes.value(format, format),
                                .PictureType = reader.Byte(),
                                .Description = reader.TakeString(),
                                .Data = reader.Rest().toByteArray()};
    // The description stays in the encoding that it had, so that it reads the same to every program.
    const char encoding = fBody.front();
    // With no description encoded here, PictureBody builds the whole body instead, as it does for
    // UTF-16.
    const auto description =
        encoding == Utf16EncodingByte ? std::nullopt : EncodedStrings(encoding, {picture.Description});
    if (!description)
        return PictureBody(picture);
    return encoding + SingleByteString(picture.MIMEType) + static_cast<char>(picture.PictureType) + *description +
           picture.Data;
}

} // namespace

void UpgradeFrame(TID3v2Frame& fFrame)
{
    // Two old names may share a later one: TDR and TRD both become TRDA.
    static const QHash<QString, TFrameID> laterNames = {
        {"BUF", "RBUF"},
        {"CNT", "PCNT"},
        {"COM", "COMM"},
        {"CRA", "AENC"},
        {"EQU", "EQUA"},
        {"ETC", "ETCO"},
        {"GEO", "GEOB"},
        {"IPL", "IPLS"},
        {"MCI", "MCDI"},
        {"MLL", "MLLT"},
        {"PIC", "APIC"},
        {"POP", "POPM"},
        {"REV", "RVRB"},
        {"RVA", "RVAD"},
        {"SLT", "SYLT"},
        {"STC", "SYTC"},
        {"TAL", "TALB"},
        {"TBP", "TBPM"},
        {"TCM", "TCOM"},
        {"TCO", "TCON"},
        {"TCR", "TCOP"},
        {"TDA", "TDAT"},
        {"TDR", "TRDA"},
        {"TDY", "TDLY"},
        {"TEN", "TENC"},
        {"TFT", "TFLT"},
        {"TIM", "TIME"},
        {"TKE", "TKEY"},
        {"TLA", "TLAN"},
        {"TLE", "TLEN"},
        {"TMT", "TMED"},
        {"TOA", "TOPE"},
        {"TOF", "TOFN"},
        {"TOL", "TOLY"},
        {"TOR", "TORY"},
        {"TOT", "TOAL"},
        {"TP1", "TPE1"},
        {"TP2", "TPE2"},
        {"TP3", "TPE3"},
        {"TP4", "TPE4"},
        {"TPA", "TPOS"},
        {"TPB", "TPUB"},
        {"TRC", "TSRC"},
        {"TRD", "TRDA"},
        {"TRK", "TRCK"},
        {"TSI", "TSIZ"},
        {"TSS", "TSSE"},
        {"TT1", "TIT1"},
        {"TT2", "TIT2"},
        {"TT3", "TIT3"},
        {"TXT", "TEXT"},
        {"TXX", "TXXX"},
        {"TYE", "TYER"},
        {"UFI", "UFID"},
        {"ULT", "USLT"},
        {"WAF", "WOAF"},
        {"WAR", "WOAR"},
        {"WAS", "WOAS"},
        {"WCM", "WCOM"},
        {"WCP", "WCOP"},
        {"WPB", "WPUB"},
        {"WXX", "WXXX"},
        // What iTunes writes into version 2.2 tags beside the standard: the compilation flag, sort names, grouping,
        // podcast and movement frames.
        {"TCP", "TCMP"},
        {"TS2", "TSO2"},
        {"TSA", "TSOA"},
        {"TSC", "TSOC"},
        {"TSP", "TSOP"},
        {"TST", "TSOT"},
        {"GP1", "GRP1"},
        {"MVN", "MVNM"},
        {"MVI", "MVIN"},
        {"PCS", "PCST"},
        {"TCT", "TCAT"},
        {"TDS", "TDES"},
        {"TID", "TGID"},
        {"TKW", "TKWD"},
        {"WFD", "WFED"}};

    const QString name = fFrame.ID.ToString().trimmed();
    // A link names the frame it links to, in three letters that become four.
    if (const QByteArray body = name == u"LNK" ? fFrame.Content() : QByteArray(); body.size() >= 3) {
        // A body of "TT2" and an address becomes "TIT2" and the same address. If the linked name
        // is unknown, the frame keeps both its old identifier and its body.
        if (const TFrameID target = laterNames.value(QString::fromLatin1(body.left(3))); target.IsValid()) {
            fFrame.ID = "LINK";
            fFrame.SetContent(target.ToString().toLatin1() + body.mid(3));
        }
        return;
    }
    // The frame's own identifier is the fallback, so an unknown name survives. The picture test
    // below reads the new identifier and has to come after this.
    fFrame.ID = laterNames.value(name, fFrame.ID);
    if (const QByteArray body = fFrame.ID == "APIC" ? fFrame.Content() : QByteArray(); !body.isEmpty())
        fFrame.SetContent(UpgradePicture(body));
}

} // namespace quorlin::id3v2
