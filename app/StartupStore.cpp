/*
 * Implements the in-memory store over three plain lists, and the creation of the first user on top
 * of any store. User names are matched with turkishEquals, and one user is a set of rows, one per
 * program ID, that share a name and a password hash. The saves and the delete work directly on the
 * lists and ask nobody. First-user creation hashes the password, then leaves the decision whether
 * a user exists to the store.
 */
#include "app/StartupStore.h"

#include "app/PasswordHash.h"

#include "platform/text/TurkishText.h"

#include <algorithm>

namespace app {

QStringList MemoryStartupStore::yillar(bool newestFirst)
{
    // Works on a copy, so years keeps its own order. Years compare as text: 2023, 2024, 2023 comes
    // back newest first as 2024, 2023.
    QStringList y = years;
    y.removeDuplicates();
    std::sort(y.begin(), y.end());
    if (newestFirst)
        std::reverse(y.begin(), y.end());
    return y;
}

void MemoryStartupStore::yilEkle(const QString& yil)
{
    years << yil;
}

bool MemoryStartupStore::kullaniciVarmi()
{
    return std::any_of(rows.begin(), rows.end(),
                       [](const KullaniciSatiri& r) { return !r.Usr_KullaniciAdi.trimmed().isEmpty(); });
}

QList<KullaniciSatiri> MemoryStartupStore::kullaniciSatirlari(const QString& ad)
{
    QList<KullaniciSatiri> out;
    for (const auto& r : rows)
        if (text::turkishEquals(r.Usr_KullaniciAdi, ad))
            out << r;
    return out;
}

QList<KullaniciOzeti> MemoryStartupStore::kullanicilar()
{
    QList<KullaniciOzeti> out;
    for (const auto& r : rows) {
        if (r.Usr_KullaniciAdi.trimmed().isEmpty())
            continue;
        // The first row of a name decides the spelling and the hash returned for that user; later
        // rows of the same name are passed over.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const KullaniciOzeti& o) {
            return text::turkishEquals(o.ad, r.Usr_KullaniciAdi);
        });
        if (!seen)
            out.append({r.Usr_KullaniciAdi.trimmed(), r.Usr_KullaniciSifre});
    }
    return out;
}

bool MemoryStartupStore::kullaniciKaydet(const QString& eskiAd, const QString& ad,
                                         const QList<KullaniciSatiri>& satirlar, const QList<KullaniciSatiri>*)
{
    // Saving a user under its own name, even with different case, is no clash. A new user or a
    // real rename must find no rows under ad; the check comes before the first change, so a
    // refusal leaves the list untouched.
    const bool ayniKullanici = !eskiAd.trimmed().isEmpty() && text::turkishEquals(eskiAd.trimmed(), ad.trimmed());
    if (!ayniKullanici && !kullaniciSatirlari(ad).isEmpty())
        return false;
    for (KullaniciSatiri& r : rows) {
        // The rename comes first so that the next test, which compares with the new name, also
        // catches the rows just renamed and gives them the new hash. With satirlar empty, only the
        // name changes and the hashes stay.
        if (!eskiAd.trimmed().isEmpty() && text::turkishEquals(r.Usr_KullaniciAdi, eskiAd))
            r.Usr_KullaniciAdi = ad;
        if (!satirlar.isEmpty() && text::turkishEquals(r.Usr_KullaniciAdi, ad))
            r.Usr_KullaniciSifre = satirlar.first().Usr_KullaniciSifre;
    }
    for (const KullaniciSatiri& s : satirlar) {
        // Rows are matched by the name inside s, so satirlar must already carry the new name.
        // Stored rows whose program ID is not in satirlar are left in place.
        auto it = std::find_if(rows.begin(), rows.end(), [&](const KullaniciSatiri& r) {
            return text::turkishEquals(r.Usr_KullaniciAdi, s.Usr_KullaniciAdi)
                && text::turkishEquals(r.Usr_ProgramID, s.Usr_ProgramID);
        });
        if (it != rows.end())
            *it = s;
        else
            rows << s;
    }
    return true;
}

core::KayitBildirimi MemoryStartupStore::kullaniciyiKaydet(const QString& eskiAd, const QString& ad,
                                                           const QList<KullaniciSatiri>& satirlar,
                                                           const QList<KullaniciSatiri>* yuklenen,
                                                           const core::DegisiklikSorucu&)
{
    if (kullaniciKaydet(eskiAd, ad, satirlar, yuklenen))
        return core::KayitBildirimi::Kaydedildi();
    // The plain save returns false only for a name already taken, so that is the one refusal to
    // report.
    return core::KayitBildirimi::Kaydedilmedi(userExistsText(), sys::vbExclamation, {}, core::KayitTuru::Eklenmis);
}

bool MemoryStartupStore::ilkKullaniciKaydet(const QString& ad, const QList<KullaniciSatiri>& satirlar)
{
    if (kullaniciVarmi())
        return false;
    // The empty old name marks a new user, so nothing is renamed.
    return kullaniciKaydet(QString(), ad, satirlar);
}

core::KayitBildirimi MemoryStartupStore::kullaniciSil(const QString& ad, const QList<KullaniciSatiri>*,
                                                      const core::DegisiklikSorucu&)
{
    const qsizetype silinen =
        rows.removeIf([&](const KullaniciSatiri& r) { return text::turkishEquals(r.Usr_KullaniciAdi, ad); });
    if (silinen > 0)
        return core::KayitBildirimi::Kaydedildi();
    // Gone already: what the clerk wanted is so, and he is told.
    core::KayitBildirimi b =
        core::KayitBildirimi::Kaydedildi(core::ZatenSilinmisMesaji(QStringLiteral("'%1' kullanıcısı").arg(ad.trimmed())));
    // The result still counts as done; the style and kind set it apart from an ordinary delete.
    b.stil = sys::vbOKOnly | sys::vbExclamation;
    b.tur = core::KayitTuru::Gitmis;
    return b;
}

QStringList MemoryStartupStore::yazmaYetkilileri(const QString& key)
{
    QStringList out;
    for (const auto& r : rows)
        if (r.Usr_ProgramID == key && r.Usr_Yazma && !out.contains(r.Usr_KullaniciAdi))
            out << r.Usr_KullaniciAdi;
    return out;
}

QList<Kurum> MemoryStartupStore::kurumlar()
{
    QList<Kurum> k = institutions;
    std::sort(k.begin(), k.end(), [](const Kurum& a, const Kurum& b) { return a.Kurum_Kodu < b.Kurum_Kodu; });
    // The marks go on the returned copies only. kurumlariKaydet relies on okunan to tell a row
    // deleted since from one newly added.
    for (Kurum& x : k) {
        x.okunan = true;
        x.okunanAd = x.Kurum_Adi;
    }
    return k;
}

KurumKaydi MemoryStartupStore::kurumlariKaydet(const QList<Kurum>& kurumlar, const core::DegisiklikSorucu&)
{
    KurumKaydi kayit;
    QList<Kurum>& kaydedilen = kayit.kurumlar;
    for (Kurum k : kurumlar) {
        auto it = std::find_if(institutions.begin(), institutions.end(),
                               [&](const Kurum& x) { return x.Kurum_Kodu == k.Kurum_Kodu; });
        // With codes 1 and 2 stored, a new row proposing 2 under another name becomes 3. The
        // maximum is taken afresh each time, so a second new row that proposes 3 under yet another
        // name becomes 4.
        if (k.yeni && it != institutions.end() && it->Kurum_Adi.trimmed() != k.Kurum_Adi.trimmed()) {
            int enBuyuk = 0;
            for (const Kurum& x : institutions)
                enBuyuk = std::max(enBuyuk, x.Kurum_Kodu);
            k.Kurum_Kodu = enBuyuk + 1;
            it = institutions.end();
        }
        // Cleared only after the test above has used it, so a returned row saved again keeps its
        // code.
        k.yeni = false;
        // A stored row takes over the name alone. The skipped row is also left out of the returned
        // list.
        if (it != institutions.end())
            it->Kurum_Adi = k.Kurum_Adi;
        else if (k.okunan)
            continue;   // deleted meanwhile: not added back
        else
            institutions << k;
        kaydedilen << k;
    }
    return kayit;
}

IlkKullaniciSonucu ilkKullaniciOlustur(StartupStore& store, const QString& ad, const QString& sifre)
{
    // The hash takes a noticeable moment: whether a user exists is decided
    // only afterwards, inside the store's write transaction.
    const QString hash = hashPassword(sifre);
    // Stops before the store is touched, so no user is stored with an empty hash.
    if (hash.isEmpty())
        return IlkKullaniciSonucu::Hata;
    return store.ilkKullaniciKaydet(ad, firstUserRows(ad, hash)) ? IlkKullaniciSonucu::Kaydedildi
                                                                 : IlkKullaniciSonucu::KullaniciVar;
}

QString ilkKullaniciGecKaldiMetni()
{
    return QStringLiteral("Bu arada programa bir kullanıcı tanımlandı. Tanımlı bir kullanıcının adı ve "
                          "şifresiyle giriniz.");
}

}  // namespace app
