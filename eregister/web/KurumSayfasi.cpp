/*
 * Reads the school label and the year options from the institution page, records them in the
 * Startup database, and can switch the site to another year. Both oku and yilSec open the address
 * given by sayfa through the session, then work on elements whose ids come from the constants. The
 * mode flag chooses between the kindergarten's fixed page and label and the configured ones.
 */
#include "eregister/web/KurumSayfasi.h"

#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/SayfaSabitleri.h"
#include "eregister/web/Tarayici.h"

#include <exception>

namespace eregister {

// The first four arguments are kept as references and must outlive this object; the folder path is
// copied.
KurumSayfasi::KurumSayfasi(Tarayici& tarayici, ElemanIslemleri& elemanlar, EokulOturumu& oturum,
                           const SayfaSabitleri& sabitler, bool anaokulu, const QString& aracKlasoru)
    : tarayici_(tarayici), elemanlar_(elemanlar), oturum_(oturum), sabitler_(sabitler), anaokulu_(anaokulu),
      arac_(aracKlasoru)
{
}

QString KurumSayfasi::sayfa() const
{
    return anaokulu_ ? sabitler_.anaokuluKurumSayfasi() : sabitler_.sayfaAdresi(QStringLiteral("webKurumPageURL"));
}

QString KurumSayfasi::etiketOgesi() const
{
    return anaokulu_ ? QStringLiteral("AOMPageHeader1_lblKurumIlIlce") : sabitler_.deger(QStringLiteral("webKurumAdi"));
}

KurumOkumasi KurumSayfasi::oku()
{
    KurumOkumasi k;
    // Read after a sign-in attempt: when that attempt did not sign in, the
    // sign-in has already asked until the user cancelled, so the page counts
    // as unreachable here instead of asking once more.
    k.sayfaAcildi = oturum_.bagli() && oturum_.WebSayfasiAc(sayfa(), sayfa());
    const QString etiket = elemanlar_.ElemanDegeri(etiketOgesi(), mod::IcMetin);
    if (!etiket.isEmpty()) k.etiket = KurumEtiketiniAyir(etiket);

    const QString liste = sabitler_.deger(QStringLiteral("webKurumOgretimYili"));
    const QString metinler = elemanlar_.SecenekMetinleri(liste);
    const QString degerler = elemanlar_.SecenekDegerleri(liste);
    // Splitting an empty string would give one empty item, and so a blank year, hence the explicit
    // empty list.
    const QStringList m = metinler.isEmpty() ? QStringList() : metinler.split(QChar(6));
    const QStringList d = degerler.isEmpty() ? QStringList() : degerler.split(QChar(6));
    // The selected option by its value's number, as the year list keeps it.
    bool sayiMi = false;
    // The flag keeps a failed conversion, which yields 0, from matching an option whose value is
    // 0.
    const int seciliDeger = elemanlar_.ElemanDegeri(liste, mod::Liste).toInt(&sayiMi);
    for (int i = 0; i < m.size() && i < d.size(); ++i) {
        k.secenekler << YilSecenegi{m.at(i), d.at(i)};
        // Values are compared as numbers, and the first match stays: with values 2022, 2023 and
        // 2023 selected, secili becomes 1.
        if (sayiMi && k.secili < 0 && d.at(i).toInt() == seciliDeger) k.secili = i;
    }
    // Without options nothing is written to the database.
    if (k.secenekler.isEmpty()) return k;

    const QString seciliMetin = elemanlar_.SeciliSecenekMetni(liste);
    std::optional<db::Database> startup = StartupAc(arac_);
    if (!startup) return k;
    try {
        SabitBilgileriYaz(*startup, k.etiket, k.secenekler, seciliMetin);
    } catch (const std::exception&) {
        // A failed write only sets the message; the label and years already read are still
        // returned.
        k.hata = QStringLiteral("Okulun yıl bilgileri Startup.mdb dosyasına yazılamadı.");
    }
    return k;
}

bool KurumSayfasi::yilSec(const QString& deger)
{
    // When the browser already stands on this address, the page is used as it is, without loading
    // it again.
    if (tarayici_.adres() != sayfa() && !oturum_.WebSayfasiAc(sayfa(), sayfa())) return false;
    elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webKurumOgretimYili")), deger, mod::Liste);
    elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webKurumDonem")), deger, mod::Deger2);
    // Submitting comes last because the form sends the field values of that moment.
    return elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webKurumForm")), QString(), mod::FormGonder);
}

}  // namespace eregister
