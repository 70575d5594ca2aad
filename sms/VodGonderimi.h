#pragma once
// The send pass of the send dialog, without the window: the list of
// recipients, its cutting into gateway requests of the package size, the
// reading of each reply and the log of each accepted request in VOD.mdb.
//
//   VodGonderimi g(liste, 5, "O", YeniKayitID(), ayarlar);
//   g.etkinlestir();                       // the dialog's first showing
//   const GecisSonucu s = g.gonder(istek, logYazici);
//
// A request the gateway accepts marks its rows as sent at once, whatever
// becomes of the log, so that the next pass never sends them again. The log
// of the request is written afterwards in a transaction of its own; a log
// that cannot be written is reported, not hidden. A pass that is running
// refuses a second one.

#include "sms/VodAyarlari.h"
#include "sms/VodMetin.h"

#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

namespace sms {

// Method codes and their words on the wire.
inline constexpr int kTekMesaj = 1;     // "SEND"
inline constexpr int kCokluMesaj = 3;   // "MULTIPLE": one message per number
inline constexpr int kDagitim = 5;      // "DISTRIBUTED": one message for many numbers
QString MetodKelimesi(int method);

// Date and time "yyyyMMddHHmmss" followed by the millisecond tick count as a
// signed 32-bit number.
QString YeniKayitID();

// What the status panel says of one reply, and whether a box follows.
struct YanitAnlami {
    bool kabul = false;
    QString oturum;          // session id of an accepted request ("" for a bare "OK")
    QString durumMetni;
    bool mesajKutusu = false;
};
YanitAnlami YanitiYorumla(const QString& yanit);

// The box after a reply the gateway did not accept with a known code.
inline constexpr QStringView kGonderilemediBasligi = u"Mesaj Gönderilemedi";
inline constexpr QStringView kGonderilemediMetni =
    u" Mesaj Gönderilemedi.\r\nLütfen birkaç saniye bekleyip tekrar 'VOD Gönder' butonuna tıklayınız.";
// What a log that could not be written says.
inline constexpr QStringView kLogYazilamadiMetni =
    u"Mesajlar gönderildi, ancak gönderim kaydı VOD.mdb dosyasına yazılamadı.\r\n"
    u"Gönderilen alıcılar işaretlendi; onlara yeniden gönderilmeyecek.";

// The log rows of one accepted request, written in one transaction: one
// SMSLog row and one SMSDetay row per recipient. An empty session id is
// stored as Null. Throws db::Error.
struct LogBilgisi {
    QString kayitId;
    QString oturum;
    QString mesajTuru;
    int method = 0;
    QDateTime tarih;
    QString ogretimYili;
};
void SmsLogYaz(db::Database& vod, const LogBilgisi& bilgi, const QVector<Alici>& satirlar);

// The outcome of one pass.
struct GecisSonucu {
    bool basladi = false;         // false: nothing to send or a pass was running
    bool hepsiGitti = false;      // every row is marked now
    int istekSayisi = 0;
    int kabulEdilen = 0;          // requests accepted in this pass
    QString sonYanit;             // text of the last reply
    QString durumMetni;           // the status panel
    bool mesajKutusu = false;     // the "Mesaj Gönderilemedi" box is due
    QStringList logHatalari;      // one line per request whose log failed
};

class VodGonderimi {
public:
    // Sends one request: method word, joined numbers, joined messages → reply.
    using Istek = std::function<QString(const QString& metod, const QString& numaralar, const QString& mesajlar)>;
    // Writes the log of an accepted request; "" when written, else the text to report.
    using LogYazici = std::function<QString(const LogBilgisi& bilgi, const QVector<Alici>& satirlar)>;
    // Called after each request (the window repaints its counters).
    using Ilerleme = std::function<void()>;

    VodGonderimi(AliciListesi liste, int method, const QString& mesajTuru, const QString& kayitId,
                 const VodAyarlari& ayarlar);

    // The first showing of the dialog: a list of one row goes out as a single message.
    void etkinlestir();

    GecisSonucu gonder(const Istek& istek, const LogYazici& logYazici, const Ilerleme& ilerleme = {});

    const AliciListesi& liste() const { return liste_; }
    AliciListesi& liste() { return liste_; }
    int method() const { return method_; }
    const QString& mesajTuru() const { return mesajTuru_; }
    const QString& kayitId() const { return kayitId_; }
    const VodAyarlari& ayarlar() const { return ayarlar_; }
    int toplam() const { return int(liste_.size()); }
    int gonderilen() const;
    int kalan() const { return toplam() - gonderilen(); }
    bool calisiyor() const { return calisiyor_; }
    bool kabulVar() const { return kabulVar_; }   // a request of this opening was accepted
    // The school year written to the log (the session's by default).
    void setOgretimYili(const QString& y) { ogretimYili_ = y; }

private:
    AliciListesi liste_;
    int method_;
    QString mesajTuru_;
    QString kayitId_;
    VodAyarlari ayarlar_;
    QString ogretimYili_;
    bool etkin_ = false;
    bool calisiyor_ = false;
    bool kabulVar_ = false;
};

// The log writer of the program: VOD.mdb made ready and written.
VodGonderimi::LogYazici VodDbLogYazici();

}  // namespace sms
