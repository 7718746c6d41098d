/*
 * Writes settings that lead the CDDB, GD3 and Amazon clients to one loopback address, and builds
 * the XML answers a test server gives them. A test starts its server, passes the address to
 * SetUpServices and lets the server's handler return Soap or AmazonAnswer, the latter wrapped
 * around items from AmazonItem. Picture supplies cover bytes, and TracksIn turns a track stream
 * back into a list that can be compared.
 */
#pragma once

#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"

#include "foundation/UMyGraphics.h"
#include "foundation/UMyXMLClass.h"
#include "tagio/UXMLAudioClass.h"

#include <QUrl>

namespace quorlin::test {

inline const QByteArray SecretKey = "s3cr3t/Key+0123456789abcdefghijklmnopqrs";
inline const QByteArray Password = "p<a>ss&w0rd";

/// Points all three services at the address.
inline void SetUpServices(const QString& fUrl)
{
    // The address has to end in a slash, because gd3 is appended to it directly and would
    // otherwise run into the port.
    const QString settings =
        "<root><services><cddb><server>%1</server><email>me@example.org</email></cddb>"
        "<gd3><address>%1gd3</address><namespace>urn:gd3</namespace><user>me</user><password>%3</password><productcode>C0DE</productcode></gd3>"
        "<amazon><host>%2</host><accesskey>AKID</accesskey><secretkey>%4</secretkey><associatetag>tag-20</associatetag></amazon>"
        "</services></root>";
    // One arg call with four values fills the markers in a single pass, so a percent sign inside a
    // value is not taken for a marker. The password holds angle brackets and an ampersand and must
    // be escaped to keep the XML well formed.
    PutFile(TXMLIO::XMLSettingsFileName(),
            settings.arg(fUrl, QUrl(fUrl).authority(), QString(Password).toHtmlEscaped(), QString(SecretKey)).toUtf8());
}

/// The answer of the GD3 service to one of its operations.
inline QByteArray Soap(const QByteArray& fOperation, const QByteArray& fResult)
{
    return TLoopbackServer::Answer("<s:Envelope xmlns:s='urn:s' xmlns:g='urn:gd3'><s:Body><g:" + fOperation +
                                   "Response><g:" + fOperation + "Result>" + fResult + "</g:" + fOperation +
                                   "Result></g:" + fOperation + "Response></s:Body></s:Envelope>");
}

inline QByteArray Picture(int fSide, TGraphicClass fClass = TGraphicClass::Jpeg)
{
    QImage image(fSide, fSide, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    return SavePictureToStream(image, fClass).Bytes;
}

inline TAudioDataList TracksIn(const QByteArray& fStream)
{
    TXMLAudio document;
    // A function that returns a value cannot use ASSERT_TRUE, so a failed load is recorded and the
    // tracks are returned all the same.
    EXPECT_TRUE(document.LoadFromStream(fStream));
    return document.Tracks();
}

inline QByteArray AmazonAnswer(const QByteArray& fItems, const QByteArray& fErrors = {})
{
    return TLoopbackServer::Answer("<R xmlns='urn:aws'><Items><Request><IsValid>True</IsValid>" + fErrors +
                                   "</Request>" + fItems + "</Items></R>");
}

inline QByteArray AmazonItem(const QByteArray& fCover = "http://covers.example/m.jpg")
{
    // Two discs with one and two tracks make three rows. The first two titles have a colon between
    // work and movement, Encore has none.
    return "<Item><ASIN>B0&amp;1</ASIN><DetailPageURL>file:///bin/sh</DetailPageURL>"
           "<SmallImage><URL>/home/me/private.jpg</URL></SmallImage><MediumImage><URL>" +
           fCover +
           "</URL></MediumImage>"
           "<ItemAttributes><Artist>Dvořák</Artist><Creator Role='Performer'>A</Creator><Creator Role='Conductor'>B</Creator>"
           "<Creator Role='performer'>C</Creator><Label>Label</Label><Manufacturer>Maker</Manufacturer>"
           "<OriginalReleaseDate>199</OriginalReleaseDate><ReleaseDate>1998-05-12</ReleaseDate><Title>Trios</Title></ItemAttributes>"
           "<Tracks><Disc><Track Number='1'>Trio No. 3: Allegro</Track></Disc>"
           "<Disc><Track Number='1'>Dumky: Lento</Track><Track Number='2'>Encore</Track></Disc></Tracks></Item>";
}

} // namespace quorlin::test
