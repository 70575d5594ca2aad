/*
 * Cuts a recipient list into gateway requests, marks the rows of each accepted one and has them
 * logged; the network call and the log writer come in as functions. VodGonderimi::gonder gathers
 * unmarked rows into a batch, passes it to the Istek callback and reads the reply with
 * YanitiYorumla; the first refusal ends the pass. The marks live in liste_, so a further call
 * takes up just the rows still open. etkinlestir belongs before the first pass, because it sets
 * the method for a single recipient.
 */
#include "sms/VodGonderimi.h"

#include "core/Oturum.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "sms/VodGecidi.h"
#include "sms/VodVeritabani.h"

namespace sms {

QString MetodKelimesi(int method)
{
    switch (method) {
    case kTekMesaj: return QStringLiteral("SEND");
    case kCokluMesaj: return QStringLiteral("MULTIPLE");
    case kDagitim: return QStringLiteral("DISTRIBUTED");
    default: return QString();
    }
}

QString YeniKayitID()
{
    const sys::Clock& saat = sys::clock();
    // The cast wraps once the tick count passes 2147483647, so the id can hold a minus sign after
    // the date part.
    return saat.now().toString(QStringLiteral("yyyyMMddHHmmss")) + QString::number(qint32(saat.monotonicMs()));
}

YanitAnlami YanitiYorumla(const QString& yanit)
{
    YanitAnlami a;
    if (yanit.startsWith(QLatin1String("OK"))) {
        a.kabul = true;
        // Skips "OK" and the one character after it: "OK 123456" gives "123456".
        a.oturum = yanit.mid(3);
        a.durumMetni = QStringLiteral("Mesaj Gönderildi.");
        return a;
    }
    static const std::pair<QStringView, QStringView> kHatalar[] = {
        {u"ERROR 2", u"Mesaj miktarınız yetersiz."},
        {u"ERROR 3", u"Kullanıcı AKTİF değil."},
        {u"ERROR 4", u"Kullanıcı Adı/Şifresi Hatalı!"},
        {u"ERROR 5", u"Kullanıcı Adı Eksik."},
        {u"ERROR 6", u"Oparatör (VOD sunucu) bağlantısı sağlanamadı."},
    };
    // The whole reply must match, so "ERROR 20" is not taken for "ERROR 2" and falls through to
    // the general text.
    for (const auto& [kod, metin] : kHatalar)
        if (yanit == kod) {
            a.durumMetni = metin.toString();
            return a;
        }
    a.durumMetni = QStringLiteral("Mesaj Gönderilemedi.");
    // Also reached by the "Error: …" texts of HataYaniti, since the comparison is case-sensitive.
    a.mesajKutusu = true;
    return a;
}

void SmsLogYaz(db::Database& vod, const LogBilgisi& b, const QVector<Alici>& satirlar)
{
    if (satirlar.isEmpty()) return;
    // One value serves both tables: SMSDetay holds no KayitID, so the session id is what its rows
    // share with the SMSLog row.
    const db::Value oturum = b.oturum.isEmpty() ? db::Value() : db::Value(b.oturum);
    db::Transaction tx(vod);
    vod.execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, MesajSayisi, "
                               "ProgramKodu, AktifKurum, AktifDonem, Sonuc) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                {b.kayitId, oturum, b.mesajTuru, b.method, b.tarih, int(satirlar.size()), 0, QString(),
                 b.ogretimYili.trimmed(), QStringLiteral("0")},
                db::FailOnError);
    // A failing insert throws before the commit, so no header is stored without its details. A
    // number that is not numeric is stored as 0.
    for (const Alici& s : satirlar)
        vod.execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, MebsisNo, Ad, Soyad, Sinif, VeliStatu, "
                                   "Telefon, Mesaj, Sonuc) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    {oturum, s.no.toLongLong(), QString(), s.adi, s.soyadi, s.sinif, s.kime, s.gsm, s.mesaj,
                     QStringLiteral("0")},
                    db::FailOnError);
    tx.commit();
}

// The settings and the session's school year are copied here; a later change of either does not
// reach this send, except through setOgretimYili.
VodGonderimi::VodGonderimi(AliciListesi liste, int method, const QString& mesajTuru, const QString& kayitId,
                           const VodAyarlari& ayarlar)
    : liste_(std::move(liste)), method_(method), mesajTuru_(mesajTuru), kayitId_(kayitId), ayarlar_(ayarlar),
      ogretimYili_(core::oturum().OgretimYili)
{
}

void VodGonderimi::etkinlestir()
{
    // Only the first call counts, so showing the dialog again leaves the method as it is.
    if (etkin_) return;
    etkin_ = true;
    if (liste_.size() == 1) method_ = kTekMesaj;
}

int VodGonderimi::gonderilen() const
{
    int n = 0;
    // Counted from the marks each time, so changes made through the non-const liste() are
    // included.
    for (const Alici& a : liste_)
        if (a.durum == QLatin1String("1")) ++n;
    return n;
}

GecisSonucu VodGonderimi::gonder(const Istek& istek, const LogYazici& logYazici, const Ilerleme& ilerleme)
{
    GecisSonucu s;
    if (calisiyor_ || liste_.isEmpty()) return s;
    // The callbacks run while this is set, so a call of gonder from inside one returns at once
    // with basladi false.
    calisiyor_ = true;
    s.basladi = true;

    // The batch size is fixed before the method may change below.
    const int paket = std::max(1, ayarlar_.SmsPaket);
    // With a package of 100 the methods 1, 3 and 5 give batches of 1, 100 and 200 rows. The
    // maximum keeps a stored zero or negative package from giving an empty batch.
    const int paketBoyu = method_ == kTekMesaj ? 1 : method_ == kCokluMesaj ? paket : 2 * paket;

    // Positions and not copies, so that the marks reach liste_ itself.
    QVector<int> parti;  // list positions of the batch
    QString numaralar, mesajlar;
    bool mesajVar = false;

    const auto partiyiGonder = [&]() -> bool {
        ++s.istekSayisi;
        const QString yanit = istek(MetodKelimesi(method_), numaralar, mesajlar);
        s.sonYanit = yanit;
        const YanitAnlami a = YanitiYorumla(yanit);
        s.durumMetni = a.durumMetni;
        // The rows of a refused batch stay unmarked and are gathered again by the next pass.
        if (!a.kabul) {
            s.mesajKutusu = a.mesajKutusu;
            if (ilerleme) ilerleme();
            return false;
        }
        ++s.kabulEdilen;
        kabulVar_ = true;
        QVector<Alici> satirlar;
        for (int j : parti) {
            // Marked before the copy is taken, so the log writer receives the rows with their new
            // state.
            liste_[j].durum = QStringLiteral("1");
            satirlar.push_back(liste_[j]);
        }
        const LogBilgisi b{kayitId_, a.oturum, mesajTuru_, method_, sys::clock().now(), ogretimYili_};
        const QString hata = logYazici ? logYazici(b, satirlar) : QString();
        // A failed log is only collected; the pass goes on, because the gateway already has the
        // messages.
        if (!hata.isEmpty()) s.logHatalari << hata;
        if (ilerleme) ilerleme();
        return true;
    };

    bool basarili = true;
    for (int j = 0; j < liste_.size() && basarili; ++j) {
        if (liste_[j].durum == QLatin1String("1")) continue;
        // A full batch leaves only when another open row turns up: 250 rows in batches of 100 go
        // out at positions 100 and 200, and the last 50 after the loop.
        if (parti.size() >= paketBoyu) {
            basarili = partiyiGonder();
            if (!basarili) break;
            parti.clear();
            numaralar.clear();
            mesajlar.clear();
            mesajVar = false;
        }
        // Goes by the whole list and not by the open rows: with one of three rows left, the
        // request is still "MULTIPLE".
        if (liste_.size() > 1) method_ = kCokluMesaj;
        const Alici& a = liste_[j];
        numaralar += (parti.isEmpty() ? QString() : QString(kAyirac)) + a.gsm;
        // "MULTIPLE" needs one text per number; otherwise the batch's first text serves. mesajVar
        // is kept apart from mesajlar because an empty text counts too: "" and "B" must give a
        // separator and "B", or the texts would slip against the numbers.
        if (!mesajVar || method_ == kCokluMesaj) {
            mesajlar += (mesajVar ? QString(kAyirac) : QString()) + a.mesaj;
            mesajVar = true;
        }
        parti.push_back(j);
    }
    // Sends the remainder. If every row was marked beforehand the batch is empty, no request is
    // made and hepsiGitti still becomes true.
    if (basarili && !parti.isEmpty()) basarili = partiyiGonder();

    s.hepsiGitti = kalan() == 0;
    calisiyor_ = false;
    return s;
}

VodGonderimi::LogYazici VodDbLogYazici()
{
    // Opens VOD.mdb anew for each accepted request. Exceptions become the text to report, so a
    // locked or missing file does not break off the pass.
    return [](const LogBilgisi& b, const QVector<Alici>& satirlar) -> QString {
        try {
            db::Database vod = SMSdatabaseopen();
            SmsLogYaz(vod, b, satirlar);
            return {};
        } catch (const std::exception&) {
            return kLogYazilamadiMetni.toString();
        }
    };
}

}  // namespace sms
