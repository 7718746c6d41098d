#include "tagio/id3v2/UID3v2Version22.h"

#include "tagio/id3v2/UID3v2Strings.h"

#include <QHash>

namespace quorlin::id3v2 {

namespace {

QByteArray UpgradePicture(const QByteArray& fBody)
{
    static const QHash<QString, QString> mimeTypes = {
        {"JPG", "image/jpeg"}, {"PNG", "image/png"}, {"GIF", "image/gif"}, {"BMP", "image/bmp"}};

    TStringReader reader(fBody);
    const QString format = QString::fromLatin1(reader.Take(3)).remove(QChar::Null).toUpper();
    return PictureBody({.MIMEType = mimeTypes.value(format, format),
                        .PictureType = reader.Byte(),
                        .Description = reader.TakeString(),
                        .Data = reader.Rest().toByteArray()});
}

} // namespace

void UpgradeFrame(TID3v2Frame& fFrame)
{
    static const QHash<QString, TFrameID> laterNames = {
        {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"EQU", "EQUA"}, {"ETC", "ETCO"},
        {"GEO", "GEOB"}, {"IPL", "TIPL"}, {"LNK", "LINK"}, {"MCI", "MCDI"}, {"MLL", "MLLT"}, {"PIC", "APIC"},
        {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"}, {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"},
        {"TBP", "TBPM"}, {"TCM", "TCOM"}, {"TCO", "TCON"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDR", "TRDA"},
        {"TDY", "TDLY"}, {"TEN", "TENC"}, {"TFT", "TFLT"}, {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"},
        {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"}, {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"},
        {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"}, {"TP3", "TPE3"}, {"TP4", "TPE4"}, {"TPA", "TPOS"},
        {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"}, {"TRK", "TRCK"}, {"TSI", "TSIZ"}, {"TSS", "TSSE"},
        {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"}, {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"TYE", "TYER"},
        {"UFI", "UFID"}, {"ULT", "USLT"}, {"WAF", "WOAF"}, {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"},
        {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"}};

    fFrame.ID = laterNames.value(fFrame.ID.ToString().trimmed(), fFrame.ID);
    if (const QByteArray body = fFrame.ID == "APIC" ? fFrame.Content() : QByteArray(); !body.isEmpty())
        fFrame.SetContent(UpgradePicture(body));
}

} // namespace quorlin::id3v2
