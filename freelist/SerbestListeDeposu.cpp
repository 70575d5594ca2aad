#include "freelist/SerbestListeDeposu.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/PathResolver.h"
#include "platform/text/TurkishText.h"

namespace freelist {

namespace {

const QString kTablo = QStringLiteral("SerbestListeler");
const QString kBaslikKolonu = QStringLiteral("Meb_Listeler_Sutun_Baslik");
const QString kPersonel = QStringLiteral("PERSONEL");

// The width the catalogue gives a column.
int kataloglanmisBoyut(const QString& tablo, const QString& kolon)
{
    const core::sema::Tablo* t = core::sema::SerbestListelerSema().tablo(tablo);
    const core::sema::Kolon* k = t ? t->kolon(kolon) : nullptr;
    return k ? k->boyut : 0;
}

}  // namespace

QString SerbestListelerYolu()
{
    return sys::DataRoot::file(core::sema::SerbestListelerSema().dosyaAdi);
}

void SerbestListelerGuncelle(db::Database& d)
{
    // Older files keep titles of 20 characters, too short for the longest
    // captions of the catalogue; the widening keeps every stored title.
    const int boyut = kataloglanmisBoyut(kTablo, kBaslikKolonu);
    const db::FieldInfo alan = d.schema().field(kTablo, kBaslikKolonu);
    if (alan.type == db::DaoType::Text && alan.size >= boyut) return;
    if (!core::AlanTipiDegistir(d, kTablo, kBaslikKolonu, core::sema::Tur::Metin, boyut, true))
        throw db::Error(db::err::ConversionError, db::errorText(db::err::ConversionError) +
                                                      QStringLiteral(" (%1.%2)").arg(kTablo, kBaslikKolonu));
}

db::Database SerbestListelerAc()
{
    const QString yol = SerbestListelerYolu();
    core::sema::SablonYaz(yol, core::sema::SerbestListelerSema());
    db::Database d = db::Database::open(yol);
    SerbestListelerGuncelle(d);
    return d;
}

QStringList ListeAdlari(db::Database& d)
{
    QStringList adlar;
    db::Recordset rs = d.query(QStringLiteral("SELECT Meb_Listeler_Liste_Adi FROM SerbestListeler "
                                              "WHERE Meb_Listeler_Tablo_Adi = ? GROUP BY Meb_Listeler_Liste_Adi "
                                              "ORDER BY Meb_Listeler_Liste_Adi"),
                               {kPersonel});
    for (; !rs.eof(); rs.moveNext()) adlar << rs.fields(0).asString();
    return adlar;
}

bool ListeVar(db::Database& d, const QString& ad)
{
    return d.scalar(QStringLiteral("SELECT COUNT(*) FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = ? "
                                   "AND Meb_Listeler_Liste_Adi = ?"),
                    {kPersonel, ad.trimmed()})
               .asDouble() > 0;
}

QList<KayitliAlan> ListeOku(db::Database& d, const QString& ad, ListeHafizasi* hafiza)
{
    QList<KayitliAlan> alanlar;
    if (hafiza) {
        hafiza->yuklenen.temizle();
        hafiza->siralar.clear();
        hafiza->ad = ad.trimmed();
    }
    // Each place with its identity (column 0): one another copy deletes and
    // makes again is another place to the save.
    db::Recordset rs = d.query(QStringLiteral("SELECT %1, * FROM SerbestListeler WHERE Meb_Listeler_Tablo_Adi = ? "
                                              "AND Meb_Listeler_Liste_Adi = ? ORDER BY Meb_Listeler_Sira_No")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(kTablo)),
                               {kPersonel, ad});
    for (; !rs.eof(); rs.moveNext()) {
        KayitliAlan a;
        a.alanAdi = rs[u"Meb_Listeler_Alan_Adi"].asString();
        a.ilkDeger = rs[u"Meb_Listeler_Ilk_Deger"].asString();
        a.sonDeger = rs[u"Meb_Listeler_Son_Deger"].asString();
        a.baslik = rs[u"Meb_Listeler_Sutun_Baslik"].asString();
        a.sayfaSutunu = rs[u"Meb_Listeler_Sayfa_Sutunu"].asBool();
        alanlar << a;
        if (hafiza) {
            const int sira = int(rs[u"Meb_Listeler_Sira_No"].asInt());
            hafiza->yuklenen.hatirla({kPersonel, rs[u"Meb_Listeler_Liste_Adi"].value(), sira}, rs);
            hafiza->siralar << sira;
        }
    }
    return alanlar;
}

QString ListeKontrol(const QString& ad, const QList<KayitliAlan>& alanlar)
{
    const QString adi = ad.trimmed();
    if (adi.isEmpty()) return QStringLiteral("Lütfen Geçerli Bir İsim Verip, Tekrar Deneyiniz!");
    if (adi.size() > kListeAdiUzunlugu)
        return QStringLiteral("Liste adı en fazla %1 karakter olabilir.").arg(kListeAdiUzunlugu);
    if (alanlar.isEmpty()) return QStringLiteral("En Azından Bir Başlık Sütunu Seçilmeliydi, Tekrar Deneyiniz!");
    for (int i = 0; i < alanlar.size(); ++i) {
        const KayitliAlan& a = alanlar[i];
        const QString satir = QStringLiteral("%1. satırdaki %2 alanının").arg(i + 1).arg(a.alanAdi.trimmed());
        if (a.ilkDeger.trimmed().size() > kDegerUzunlugu)
            return QStringLiteral("%1 \"Başlangıç\" değeri en fazla %2 karakter olabilir.").arg(satir).arg(kDegerUzunlugu);
        if (a.sonDeger.trimmed().size() > kDegerUzunlugu)
            return QStringLiteral("%1 \"Bitiş\" değeri en fazla %2 karakter olabilir.").arg(satir).arg(kDegerUzunlugu);
        if (a.baslik.trimmed().size() > kBaslikUzunlugu)
            return QStringLiteral("%1 \"Başlık\" değeri en fazla %2 karakter olabilir.").arg(satir).arg(kBaslikUzunlugu);
    }
    return {};
}

namespace {

// A place of a list as a question or a message names it.
QString Yer(const QString& liste, int sira)
{
    return QStringLiteral("\"%1\" listesinin %2. alanı").arg(liste).arg(sira);
}

// The stored fields of a place, with their values and their names as a
// question shows them.
QList<core::YazilacakAlan> YerinAlanlari(const QString& yer, const KayitliAlan& a)
{
    return {{QStringLiteral("Meb_Listeler_Alan_Adi"), a.alanAdi.trimmed(), yer},
            {QStringLiteral("Meb_Listeler_Ilk_Deger"), a.ilkDeger.trimmed(), yer + QStringLiteral(" (Başlangıç)")},
            {QStringLiteral("Meb_Listeler_Son_Deger"), a.sonDeger.trimmed(), yer + QStringLiteral(" (Bitiş)")},
            {QStringLiteral("Meb_Listeler_Sayfa_Sutunu"), a.sayfaSutunu, yer + QStringLiteral(" (Sıralama)")},
            {QStringLiteral("Meb_Listeler_Sutun_Baslik"), a.baslik.trimmed(), yer + QStringLiteral(" (Başlık)")}};
}

}  // namespace

ListeKayitSonucu ListeKaydet(db::Database& d, const QString& ad, const QList<KayitliAlan>& alanlar,
                             ListeHafizasi& hafiza, const core::DegisiklikSorucu& sor)
{
    const QString adi = ad.trimmed();
    // The places loaded belong to this list only when it is the one loaded;
    // saved under another name, every place is one the clerk makes.
    const bool yuklenenListe = text::turkishUpper(hafiza.ad) == text::turkishUpper(adi);
    core::KayitPlani plan;
    // A place another copy removed while the clerk changed it is not put
    // back, and does not hold the clerk's other places (a list is read in
    // its places' order, a gap included); a place both copies filled is
    // asked about, never written over unasked.
    core::ListePlani liste(plan, hafiza.yuklenen, core::Politika::AtlaSor());
    const auto anahtar = [&](int sira) { return db::Params{kPersonel, adi, sira}; };
    for (int i = 0; i < alanlar.size(); ++i) {
        const int sira = i + 1;
        QList<core::YazilacakAlan> yer = YerinAlanlari(Yer(adi, sira), alanlar.at(i));
        if (yuklenenListe)
            liste.satir(anahtar(sira), std::move(yer), Yer(adi, sira));
        else
            liste.ekle(anahtar(sira), std::move(yer), Yer(adi, sira));
    }
    if (yuklenenListe) {
        QList<db::Params> yuklenenler;
        for (const int sira : hafiza.siralar) yuklenenler << anahtar(sira);
        liste.kalanlariSil(yuklenenler, [&](const db::Params& k) { return Yer(adi, int(k.at(2).asInt())); });
    }
    const core::KayitSonucu sonuc = plan.kaydet(d, sor);
    ListeKayitSonucu s{sonuc.bildirim(plan), sonuc.hayirIleKalan};
    if (s.bildirim.kaydedildi) {
        hafiza.ad = adi;
        hafiza.siralar.clear();
        for (int sira = 1; sira <= alanlar.size(); ++sira)
            if (hafiza.yuklenen.iceriyor(anahtar(sira))) hafiza.siralar << sira;
    }
    return s;
}

ListeSilmeSonucu ListeSil(db::Database& d, const QString& ad, ListeHafizasi& hafiza, const core::DegisiklikSorucu& sor)
{
    const QString adi = ad.trimmed();
    // What the clerk decided to delete is the list as loaded; a list not
    // loaded yet is read now, as it is when the delete starts.
    if (text::turkishUpper(hafiza.ad) != text::turkishUpper(adi)) ListeOku(d, adi, &hafiza);
    core::KayitPlani plan;
    core::ListePlani liste(plan, hafiza.yuklenen);
    for (const int sira : hafiza.siralar)
        liste.sil({kPersonel, hafiza.ad, sira}, Yer(adi, sira), YerinAlanlari(Yer(adi, sira), {}));
    ListeSilmeSonucu s{plan.kaydet(d, sor).silmeBildirimi(plan, QStringLiteral("\"%1\" listesi").arg(adi))};
    // Rows that kept changing or a condition broken: nothing was deleted.
    if (s.bildirim.tur == core::KayitTuru::TekrarDegisti || s.bildirim.tur == core::KayitTuru::KosulBozuk)
        return s;
    // What is stored now: the places kept on "Hayır" and those another copy
    // added (or made again), which were not the clerk's to delete. The list
    // stays with them, and that is what is told.
    s.kalanAlan = int(ListeOku(d, adi, &hafiza).size());
    if (s.kalanAlan > 0) {
        s.bildirim.metin = QStringLiteral("\"%1\" listesinin başka bir yerden değiştirilen ya da eklenen %2 alanı "
                                          "silinmedi; liste bu alanlarla kayıtlı duruyor.")
                               .arg(adi)
                               .arg(s.kalanAlan);
        s.bildirim.stil = sys::vbOKOnly | sys::vbExclamation;
    }
    return s;
}

}  // namespace freelist
