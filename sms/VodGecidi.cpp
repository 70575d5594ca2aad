#include "sms/VodGecidi.h"

#include "platform/http/HttpClient.h"
#include "platform/text/TurkishText.h"

#include <QXmlStreamWriter>

namespace sms {

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Separators to "®"; further control characters cannot stand in XML 1.0.
QString AyiracCevir(QString metin)
{
    metin.replace(kAyirac, QChar(0x00AE));
    return metin;
}

}  // namespace

QByteArray ZarfYaz(const QString& adAlani, const QString& kullanici, const QString& sifre, const QString& metod,
                   const QString& mesajTuru, const QString& numaralar, const QString& mesajlar)
{
    QString mesaj = mesajlar;
    mesaj.replace(u'"', u'`');
    mesaj.replace(u'\'', u'`');
    // "®" separates the messages on the wire: one inside a text (typed into
    // the title, say) would make the gateway count one message more and hand
    // every later recipient the text of the one before.
    mesaj.replace(QChar(0x00AE), u' ');

    QByteArray zarf;
    QXmlStreamWriter w(&zarf);
    w.writeStartElement(QStringLiteral("soap:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:xsi"), kXsi);
    w.writeAttribute(QStringLiteral("xmlns:xsd"), kXsd);
    w.writeAttribute(QStringLiteral("xmlns:soap"), kSoap);
    w.writeStartElement(QStringLiteral("soap:Body"));
    w.writeStartElement(QStringLiteral("ReceiveSMS"));
    w.writeAttribute(QStringLiteral("xmlns"), adAlani);
    w.writeTextElement(QStringLiteral("username"), AyiracCevir(kullanici));
    w.writeTextElement(QStringLiteral("password"), AyiracCevir(sifre));
    w.writeTextElement(QStringLiteral("method"), metod);
    w.writeTextElement(QStringLiteral("mesajTuru"), mesajTuru);
    w.writeTextElement(QStringLiteral("gsms"), AyiracCevir(numaralar));
    w.writeTextElement(QStringLiteral("messages"), AyiracCevir(mesaj));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return zarf;
}

YanitAyiklama YanitAyikla(const QString& cevap)
{
    static const QString kSonuc = QStringLiteral("ReceiveSMSResult>");
    const qsizetype sonuc = cevap.indexOf(kSonuc);
    const qsizetype kapanis = cevap.indexOf(QStringLiteral("</"));
    if (sonuc < 0 || kapanis < 0) return {true, cevap};
    const qsizetype bas = sonuc + kSonuc.size();
    if (kapanis < bas) return {false, QString()};
    return {true, cevap.mid(bas, kapanis - bas)};
}

// "sunucu bulunamadı" → "Sunucu bulunamadı."
QString TurkceCumle(const QString& metin)
{
    if (metin.isEmpty()) return metin;
    return text::turkishUpper(QStringView(metin).left(1)) + metin.mid(1) + u'.';
}

QString HataYaniti(int numara, const QString& aciklama)
{
    return QStringLiteral("Error: ") + QString::number(numara) + QStringLiteral(" - ") + aciklama;
}

QString SoapCagir(http::HttpClient& istemci, const QString& adres, const QString& soapAction, const QByteArray& zarf)
{
    const http::Headers basliklar = {
        {"Content-Type", "text/xml; charset=utf-8"},
        {"SOAPAction", soapAction.toUtf8()},
        {"POST", "/// HTTP/1.1"},
        {"Accept", "text/html"},
    };
    const http::Response r = istemci.post(adres, zarf, basliklar);
    // The reply's number stays the transfer library's; its words are the
    // clerk's language, never the library's English.
    if (!r.ok()) return HataYaniti(r.error, TurkceCumle(http::failureMessage(r.error)));
    const YanitAyiklama a = YanitAyikla(r.text());
    if (!a.basarili) return HataYaniti(-1, QStringLiteral("Yanıt çözümlenemedi."));
    return a.yanit;
}

QString SmsWsGonder(http::HttpClient& istemci, const VodSunucusu& sunucu, const QString& kullanici,
                    const QString& sifre, const QString& metod, const QString& mesajTuru, const QString& numaralar,
                    const QString& mesajlar)
{
    // The envelope carries the account: it goes nowhere but over verified TLS.
    if (!GuvenliAdresMi(sunucu.servisAdresi()) || !istemci.verifyPeer())
        return HataYaniti(-1, GuvensizAdresMetni(u"adres"));
    const QByteArray zarf = ZarfYaz(sunucu.adAlani, kullanici, sifre, metod, mesajTuru, numaralar, mesajlar);
    return SoapCagir(istemci, sunucu.servisAdresi(), sunucu.adAlani + QStringLiteral("ReceiveSMS"), zarf);
}

}  // namespace sms
