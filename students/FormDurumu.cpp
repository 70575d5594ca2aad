/*
 * Tracks whether the student form holds unsaved edits and which stored student it shows, and
 * applies the text rules of its boxes. Loading, showing, saving and clearing reset the change mark
 * and set or drop the loaded number; duzenlendi sets the mark only while no KodKoyuyor lives. The
 * free functions work on the record: one checks it before a save and stops at the first failure,
 * others copy addresses or keep the school list, its number box and the dependent department and
 * field lists in step.
 */
#include "students/FormDurumu.h"

#include "core/MetinIslemleri.h"
#include "core/Tarih.h"
#include "platform/text/Vb.h"
#include "students/OkulSecimi.h"

#include <limits>

namespace students {

void FormDurumu::yuklendi()
{
    degisti_ = false;
    yukluNo_ = 0;
}

void FormDurumu::gosterildi(qint64 no, bool bulundu)
{
    degisti_ = false;
    // A number without rows is not a stored student, so commands that need one find 0.
    yukluNo_ = bulundu ? no : 0;
}

void FormDurumu::kaydedildi(qint64 no)
{
    degisti_ = false;
    yukluNo_ = no;
}

void FormDurumu::temizlendi()
{
    degisti_ = false;
    yukluNo_ = 0;
}

void FormDurumu::numaraDegisti()
{
    degisti_ = false;
    yukluNo_ = 0;
}

void FormDurumu::duzenlendi()
{
    // kod_ is a count, not a flag, so nested guards work: two make it 2, and the end of the inner
    // one leaves 1, which still holds the mark back.
    if (kod_ == 0) degisti_ = true;
}

// With 120 loaded, a box reading " 120 " gives 120, while "121" or an empty box gives 0. The
// comparison is by number, not by text.
qint64 FormDurumu::gecerliNo(const QString& kutu) const
{
    qint64 no = 0;
    if (yukluNo_ <= 0 || !NumaraKutusuOku(kutu, no)) return 0;
    return no == yukluNo_ ? yukluNo_ : 0;
}

bool NumaraKutusuOku(const QString& metin, qint64& no)
{
    bool gecerli = false;
    no = core::SayiOku(metin.trimmed(), &gecerli);
    // `no` is written even when the answer is false, so test the result before using it. The limit
    // is that of a 32-bit number: 2147483647 passes, 2147483648 does not.
    return gecerli && !metin.trimmed().isEmpty() && no <= std::numeric_limits<qint32>::max();
}

// KayitKomutuDenetle walks these in this order, so the order decides which bad date is reported
// first.
std::vector<std::pair<QString, QString>> TarihKutulari()
{
    return {{QStringLiteral("w_ogr_kayit_tarih"), QStringLiteral("Kayıt Tarihi")},
            {QStringLiteral("txtNufus(4)"), QStringLiteral("Doğum Tarihi")},
            {QStringLiteral("txtNufus(15)"), QStringLiteral("Veriliş Tarihi")},
            {QStringLiteral("w_ogr_geldigi_tarih"), QStringLiteral("Geldiği Okul Tarihi")},
            {QStringLiteral("w_ogr_gittigi_tarih"), QStringLiteral("Gittiği Okul Tarihi")}};
}

namespace {

QString tarihMesaji(const QString& alan)
{
    return QStringLiteral("%1 alanına geçerli bir tarih giriniz (gg.aa.yyyy) ya da alanı boş bırakınız.").arg(alan);
}

}  // namespace

QString TarihAlaniMesaji(const QString& kutu)
{
    for (const auto& [ad, alan] : TarihKutulari())
        if (ad == kutu) return tarihMesaji(alan);
    // A box that is not in the table is named by its control name.
    return tarihMesaji(kutu);
}

QString KayitKomutuDenetle(const OgrenciKaydi& kayit, bool arsivModu, QString* kutu)
{
    const auto red = [kutu](const QString& ad, const QString& mesaj) {
        if (kutu)
            *kutu = ad;
        return mesaj;
    };
    // Cleared before the first check, so a record that passes does not leave the name from an
    // earlier call.
    if (kutu)
        kutu->clear();
    qint64 no = 0;
    const QString numaralar = QStringLiteral("Konaklik Ve Okul No Bilgilerini Tamsayı Giriniz .");
    if (!NumaraKutusuOku(kayit.metin(QStringLiteral("txtKonaklik_No")), no))
        return red(QStringLiteral("txtKonaklik_No"), numaralar);
    if (!NumaraKutusuOku(kayit.metin(QStringLiteral("txtOkul_No")), no))
        return red(QStringLiteral("txtOkul_No"), numaralar);
    const QString adSoyad = QStringLiteral("Öğrencinin ad soyad bilgilerini eksiksiz giriniz.");
    if (kayit.metin(QStringLiteral("w_ogr_adi")).trimmed().isEmpty())
        return red(QStringLiteral("w_ogr_adi"), adSoyad);
    if (kayit.metin(QStringLiteral("w_ogr_soyadi")).trimmed().isEmpty())
        return red(QStringLiteral("w_ogr_soyadi"), adSoyad);
    if (kayit.metin(QStringLiteral("w_ogr_sinif")).trimmed().isEmpty())
        return red(QStringLiteral("w_ogr_sinif"), QStringLiteral("Öğrencinin okudugu sınıf bilgisini giriniz."));
    if (kayit.metin(QStringLiteral("Cmb_Okul")).isEmpty())
        return red(QStringLiteral("Cmb_Okul"), QStringLiteral("Okul Bilgisini giriniz."));
    for (const auto& [tarihKutusu, alan] : TarihKutulari()) {
        // maskedValue comes first so that an untouched input mask counts as an empty box, which is
        // allowed.
        const QString t = vb::maskedValue(kayit.metin(tarihKutusu)).trimmed();
        if (!t.isEmpty() && !core::TarihKontrol(t)) return red(tarihKutusu, tarihMesaji(alan));
    }
    if (arsivModu) {
        const QString t = kayit.metin(QStringLiteral("txtAyrilmaTarihi"));
        if (!vb::maskedValue(t).trimmed().isEmpty() && !core::TarihKontrol(t))
            return red(QStringLiteral("txtAyrilmaTarihi"), tarihMesaji(QStringLiteral("Ayrılma Tarihi")));
    }
    return {};
}

// "01022024" has 8 characters and becomes "01.02.2024". The finished date has 10 and is returned
// as it is, so a second pass does not cut it again.
QString TarihGirisiDuzelt(const QString& metin, QChar ayirici)
{
    const int n = int(metin.trimmed().size());
    if (n < 1 || n > 9) return metin;
    return metin.left(2) + ayirici + metin.mid(2, 2) + ayirici + metin.mid(4);
}

void AdresKopyala(OgrenciKaydi& kayit, AdresKisi kisi)
{
    QString dizi, posta;
    // The home address takes four boxes in a row from here: 9 to 12 for mother and father, 10 to
    // 13 for the guardian. The post code has a control of its own, named separately.
    int ilk = 9;
    switch (kisi) {
    case AdresKisi::Anne: dizi = QStringLiteral("txtAnne_Bilgisi"); posta = QStringLiteral("wanne_evpostakodu"); break;
    case AdresKisi::Baba: dizi = QStringLiteral("txtBaba_Bilgisi"); posta = QStringLiteral("wbaba_evpostakodu"); break;
    case AdresKisi::Veli:
        dizi = QStringLiteral("txtVeli_Bilgisi");
        posta = QStringLiteral("wveli_evpostakodu");
        ilk = 10;
        break;
    }
    const auto hedef = [&](int i) -> QString& { return kayit[QStringLiteral("%1(%2)").arg(dizi).arg(ilk + i)].metin; };
    const auto adres = [&](int i) { return kayit.metin(QStringLiteral("txtOgr_Adres(%1)").arg(i)); };
    hedef(0) = adres(0);
    hedef(1) = adres(1);
    kayit[posta].metin = kayit.metin(QStringLiteral("wogr_postakodu"));
    // Any district, even blanks, is put before the city.
    hedef(2) = adres(2).isEmpty() ? adres(3) : adres(2) + QStringLiteral(" / ") + adres(3);
    hedef(3) = adres(4);
}

void OkulListesiDoldur(OgrenciKaydi& kayit, db::Database& v)
{
    KontrolDegeri& okul = kayit[QStringLiteral("Cmb_Okul")];
    okul.listeyiBosalt();
    // Every item carries its number, so a school numbered 0 keeps its place.
    okul.ogeNolari.clear();
    // Names and numbers are appended in pairs, so item i of one list belongs to item i of the
    // other. OkulSecildi and OkulNumarasiylaGoster rely on this.
    for (db::Recordset rs = v.query(QStringLiteral("SELECT Okul_Adi, Okul_No FROM Okul")); !rs.eof(); rs.moveNext()) {
        okul.ogeler.append(rs.fields(0).asString());
        okul.ogeNolari.append(rs.fields(1).asInt());
    }
}

void OkulSecildi(db::Database& v, OgrenciKaydi& kayit, int konum)
{
    KontrolDegeri& okul = kayit[QStringLiteral("Cmb_Okul")];
    okul.sec(konum);
    // Without a valid selection the number box keeps its old text. The number is written before
    // the two calls below because they list what belongs to the school in the record.
    if (okul.konum >= 0 && okul.konum < okul.ogeNolari.size())
        kayit[QStringLiteral("txtOgr_Okul_No")].metin = QString::number(okul.ogeNolari.at(okul.konum));
    BolumEkle(v, kayit);
    AlanEkle(v, kayit);
}

void OkulNumarasiylaGoster(db::Database& v, OgrenciKaydi& kayit, qint64 okulNo)
{
    KontrolDegeri& okul = kayit[QStringLiteral("Cmb_Okul")];
    const int i = int(okul.ogeNolari.indexOf(okulNo));
    if (okulNo == 0 || i < 0) return;
    const QString no = QString::number(okulNo);
    // When item and number already agree, the department and field lists are left as they are.
    if (okul.konum == i && kayit.metin(QStringLiteral("txtOgr_Okul_No")) == no) return;
    OkulSecildi(v, kayit, i);
    // Has to follow OkulSecildi, which lists the departments and fields from which the stored ones
    // are chosen.
    BolumAlanSec(kayit);
    // Copied last, so that the selections made here are part of the shown state; a record without
    // a shown copy is left without one.
    if (kayit.gosterilen) *kayit.gosterilen = kayit.kontroller;
}

}  // namespace students
