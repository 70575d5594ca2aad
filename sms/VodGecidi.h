#pragma once
// The gateway call: one SOAP 1.1 ReceiveSMS request per batch, posted
// through the program's HTTP client, and the reply text it gives.
//
//   http::HttpClient istemci;
//   const QString yanit = SmsWsGonder(istemci, sunucu, kullanici, sifre, "MULTIPLE", "O", numaralar, mesajlar);
//   // "OK 123456", "ERROR 2" … or "Error: 28 - Timeout was reached"
//
// Numbers and messages come joined by U+0006; on the wire the separator is
// "®". In the messages '"' and "'" go out as a backtick and a "®" of their
// own as a blank, so that the separators alone split them. Every value is
// escaped by the XML writer, so "&" or "<" in a message or the account still
// gives a well-formed body.

#include "sms/VodAyarlari.h"

#include <QByteArray>
#include <QString>

namespace http {
class HttpClient;
struct Response;
}

namespace sms {

// The separator the caller joins numbers and messages with.
inline constexpr QChar kAyirac = QChar(0x0006);

// The envelope of one request, UTF-8.
QByteArray ZarfYaz(const QString& adAlani, const QString& kullanici, const QString& sifre, const QString& metod,
                   const QString& mesajTuru, const QString& numaralar, const QString& mesajlar);

// The reply of a completed exchange: the text between the first
// "ReceiveSMSResult>" and the first "</" of the response when both occur and
// in that order; the whole response when either is missing; "" for a cut
// that fails (the first "</" lies before the result element).
struct YanitAyiklama {
    bool basarili = true;
    QString yanit;
};
YanitAyiklama YanitAyikla(const QString& cevap);

// "Error: <number> - <description>"
QString HataYaniti(int numara, const QString& aciklama);

// Posts the envelope to the service and gives the reply text; a transport
// failure or a failed cut gives the "Error: …" text. The client brings its
// own time limits (VodSunucusu's, or finer ones in tests).
QString SoapCagir(http::HttpClient& istemci, const QString& adres, const QString& soapAction, const QByteArray& zarf);
QString SmsWsGonder(http::HttpClient& istemci, const VodSunucusu& sunucu, const QString& kullanici,
                    const QString& sifre, const QString& metod, const QString& mesajTuru, const QString& numaralar,
                    const QString& mesajlar);

}  // namespace sms
