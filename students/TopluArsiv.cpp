/*
 * Lists the students that can go to the archive and runs the move for the ticked ones.
 * AralikDenetle has to check the range boxes before TopluListele, because the query reads number
 * boxes without testing them again. TopluArsiveGonder refuses the run as a whole for archive mode,
 * a bad date or a missing right; after that it takes the rows one at a time through one shared
 * ArsivTasima and records what became of them in a TopluSonuc. SonucMetni turns that result into
 * the closing text.
 */
#include "students/TopluArsiv.h"

#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/sys/Prompter.h"
#include "students/ArsivTasima.h"

#include <memory>

namespace students {

namespace {

const QString kBosTarih = QStringLiteral("__.__.____");

// The name goes into the SQL text as it is, so it comes from this fixed set. Yok gives an empty
// name, which makes TopluListele add no condition and list all joined students.
QString kolonu(TopluAralik a)
{
    switch (a) {
    case TopluAralik::Adi: return QStringLiteral("Ogr_Adi");
    case TopluAralik::Soyadi: return QStringLiteral("Ogr_Soyadi");
    case TopluAralik::OkulNo: return QStringLiteral("Ogr_Numarasi");
    case TopluAralik::KonaklikNo: return QStringLiteral("Ogr_Konaklik_No");
    case TopluAralik::Yok: break;
    }
    return {};
}

// A number box holding digits only ("" reads as no number).
bool rakamlar(const QString& metin)
{
    bool gecerli = false;
    core::SayiOku(metin.trimmed(), &gecerli);
    return gecerli && !metin.trimmed().isEmpty();
}

QString sayiMetni(const db::Value& v) { return v.isNull() ? QString() : QString::number(v.asInt()); }

}  // namespace

bool SayiAraligi(TopluAralik a) { return a == TopluAralik::OkulNo || a == TopluAralik::KonaklikNo; }

QString AralikDenetle(const TopluListeIstegi& istek)
{
    // Under a name range the boxes may hold other text than digits. An empty or blank number box
    // is no error either, since TopluListele leaves that limit out.
    if (!SayiAraligi(istek.aralik)) return {};
    for (const auto& [metin, alan] : {std::pair{istek.baslangic, kBaslangicAlani}, std::pair{istek.bitis, kBitisAlani}})
        if (!metin.trimmed().isEmpty() && !rakamlar(metin))
            return QStringLiteral("\"%1\" alanına yalnız rakamlardan oluşan bir numara giriniz.").arg(alan);
    return {};
}

QVector<TopluSatir> TopluListele(db::Database& v, const TopluListeIstegi& istek)
{
    QString sql = QStringLiteral(
        "SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi FROM OgrenciGenel, OgrenciKonaklik"
        " WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No");
    db::Params p;
    const QString kolon = kolonu(istek.aralik);
    // For KonaklikNo with the boxes "100" and "200" the text grows by " AND Ogr_Konaklik_No>=? AND
    // Ogr_Konaklik_No<=?" and the values 100 and 200 are bound. Each pushed value needs its own
    // "?" in the same order.
    auto kosul = [&](const QString& metin, const char* islec) {
        // A box counts when it holds anything; a number box of blanks adds nothing.
        if (kolon.isEmpty() || metin.isEmpty()) return;
        const QString deger = metin.trimmed();
        if (SayiAraligi(istek.aralik)) {
            if (deger.isEmpty()) return;
            p.push_back(core::SayiOku(deger));
        } else {
            p.push_back(deger);
        }
        sql += QStringLiteral(" AND ") + kolon + QString::fromLatin1(islec) + QStringLiteral("?");
    };
    kosul(istek.baslangic, ">=");
    kosul(istek.bitis, "<=");

    QVector<TopluSatir> liste;
    db::Transaction okuma(v, db::Transaction::Read);
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) {
        TopluSatir s;
        s.konaklikNo = rs.fields(0).asInt();
        s.adi = rs.fields(1).asString();
        s.soyadi = rs.fields(2).asString();
        s.okulNo = sayiMetni(rs.fields(3).value());
        s.arsivNo = sayiMetni(rs.fields(0).value());
        liste.push_back(s);
    }
    okuma.commit();
    return liste;
}

// Returns the value from before the switch: a new button holds "1", so the first click ticks the
// rows and the second, returning "0", clears them.
QString IsaretDugmesi::tikla()
{
    const QString yazilan = deger_;
    deger_ = deger_ == u"1" ? QStringLiteral("0") : QStringLiteral("1");
    return yazilan;
}

QString IsaretDugmesi::baslik() const
{
    return deger_ == u"1" ? QStringLiteral("Tümü İş&aretli  ") : QStringLiteral(" Tümü İş&aretsiz");
}

QString TamamlandiMetni() { return QStringLiteral("Seçilen Öğrencilerin Arşive Aktarılma işlemi sona ermiştir."); }

QString ArsiveGonderSorusu(int sayi)
{
    return QStringLiteral("İşaretli %1 öğrenci arşive gönderilecek ve bu yılın öğrencilerinden çıkarılacak.\r\n"
                          "Devam edilsin mi?").arg(sayi);
}

QString IsaretliOgrenciYokMetni() { return QStringLiteral("Arşive gönderilecek öğrenci işaretlenmemiş."); }

TopluSonuc TopluArsiveGonder(const QVector<TopluGonderilecek>& satirlar, const TopluCalistirma& c)
{
    TopluSonuc sonuc;
    if (core::oturum().ArsivTuru == u"A") {
        sonuc.ret = QStringLiteral("Arşivdeki öğrenciler bu ekrandan arşive gönderilemez.");
        return sonuc;
    }
    if (c.ayrilmaTarihi != kBosTarih && !core::TarihKontrol(c.ayrilmaTarihi)) {
        sonuc.ret = QStringLiteral("Geçerli bir tarih giriniz.");
        return sonuc;
    }
    // The right is asked after the mode and the date, so a run refused for those does not get to
    // this question.
    if (!core::DegisiklikYetkisiVarmi(c.dugum, c.sahip)) return sonuc;

    sonuc.isaretli = int(satirlar.size());
    auto atla = [&](const TopluGonderilecek& s, const QString& neden) {
        sonuc.atlanan.push_back({s.satir, s.konaklikNo, s.adiSoyadi, neden});
    };
    std::unique_ptr<ArsivTasima> calistirma;
    int sira = 0;
    for (const TopluGonderilecek& s : satirlar) {
        // Counts the rows already dealt with, skipped ones included: with three rows the calls are
        // (0,3), (1,3), (2,3) and, after the loop, (3,3).
        if (c.ilerleme) c.ilerleme(sira++, int(satirlar.size()));
        ArsivIstegi istek;
        istek.ayrilmaTarihi = c.ayrilmaTarihi;
        istek.ayrilmaNedeni = c.ayrilmaNedeni;
        istek.konaklikSatiriGerekli = true;
        // The digit test comes first, so the number is read only from a text that passed it. "0"
        // passes, reads as 0 and is skipped here too.
        if (!rakamlar(s.konaklikNo) || (istek.eskiNo = core::SayiOku(s.konaklikNo.trimmed())) == 0) {
            atla(s, QStringLiteral("konaklik numarası okunamadı"));
            continue;
        }
        if (!rakamlar(s.arsivNo)) {
            atla(s, QStringLiteral("arşiv konaklik numarası bir sayı değil"));
            continue;
        }
        if ((istek.yeniNo = core::SayiOku(s.arsivNo.trimmed())) == 0) {
            atla(s, QStringLiteral("arşiv konaklik numarası 0"));
            continue;
        }
        // The files are opened and the archive upgraded once, for the first
        // row that can move; a failure there stops the whole run.
        if (!calistirma) {
            calistirma = std::make_unique<ArsivTasima>(ArsivYonu::Arsive);
            if (!calistirma->hazir()) {
                sonuc.calisti = false;
                // Rows skipped before this point are dropped, because the message now stands for
                // the whole run and no student has moved yet.
                sonuc.atlanan.clear();
                sonuc.ret = calistirma->hata();
                return sonuc;
            }
        }
        ArsivSonucu t;
        // Caught inside the loop, so a database error in one student's move does not leave the
        // run; its number and text become the message.
        try {
            t = calistirma->tasi(istek);
        } catch (const db::Error& e) {
            t.mesaj = QStringLiteral("HATA: (%1) %2").arg(e.number()).arg(e.description());
        }
        switch (t.durum) {
        case ArsivDurumu::Tasindi:
            ++sonuc.tasinan;
            sonuc.tasinanNumaralar.push_back({istek.eskiNo, istek.yeniNo});
            // A message on a moved row is a remark, not a failure: the row counts in tasinan and
            // the text goes to notlar.
            if (!t.mesaj.isEmpty()) sonuc.notlar << s.konaklikNo + u' ' + s.adiSoyadi + QStringLiteral(": ") + t.mesaj;
            break;
        case ArsivDurumu::NumaraGecersiz: atla(s, QStringLiteral("konaklik numarası 0")); break;
        case ArsivDurumu::KayitYok: atla(s, QStringLiteral("öğrencinin konaklik kaydı bulunamadı")); break;
        case ArsivDurumu::NumaraHedefteVar:
            sys::msgBox(ArsivdeNumaraVarMesaji(), sys::vbOKOnly, sys::programTitle(), c.sahip);
            atla(s, QStringLiteral("arşivde aynı konaklik numaralı bir öğrenci var"));
            break;
        case ArsivDurumu::NumaraKaynaktaVar:
            sys::msgBox(t.mesaj, sys::vbOKOnly, sys::programTitle(), c.sahip);
            atla(s, t.mesaj);
            break;
        case ArsivDurumu::Hata:
            sys::msgBox(t.mesaj, sys::vbOKOnly | sys::vbCritical, c.baslik, c.sahip);
            atla(s, t.mesaj);
            break;
        }
    }
    if (c.ilerleme) c.ilerleme(sira, int(satirlar.size()));
    sonuc.calisti = true;
    return sonuc;
}

QString SonucMetni(const TopluSonuc& s)
{
    const QString notlar = s.notlar.isEmpty() ? QString()
                                              : QStringLiteral("\r\n\r\nNotlar:\r\n") + s.notlar.join(QStringLiteral("\r\n"));
    // The closing words, and how many students went: the clerk can
    // check the count against the ones he ticked.
    if (s.tasinan == s.isaretli)
        return TamamlandiMetni()
               + (s.isaretli > 0 ? QStringLiteral("\r\n\r\nArşive gönderilen öğrenci sayısı: %1").arg(s.tasinan)
                                 : QString())
               + notlar;
    QString m = QStringLiteral("Arşive gönderilen öğrenci sayısı: %1\r\nGönderilemeyen öğrenci sayısı: %2")
                    .arg(s.tasinan)
                    .arg(s.atlanan.size());
    if (!s.atlanan.isEmpty()) m += QStringLiteral("\r\n\r\nGönderilemeyen öğrenciler:");
    for (const TopluAtlanan& a : s.atlanan)
        m += QStringLiteral("\r\n%1 %2: %3").arg(a.konaklikNo, a.adiSoyadi, a.neden);
    return m + notlar;
}

}  // namespace students
