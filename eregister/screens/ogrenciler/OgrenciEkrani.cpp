/*
 * Drives the embedded browser through the school site's student pages and collects what it reads
 * in a grid, which the save step passes on as plain text rows. Control goes from the class list to
 * the listing of the ticked classes' students, then to the detail steps, which search each ticked
 * student by school number and copy the form fields into fixed columns. The detail steps share the
 * grid row: the general step clears it and writes who the guardian is, and the family steps read
 * that cell, so the general step has to come first. After a page action devam() is asked again,
 * because a wait can end with the run cancelled.
 */
#include "eregister/screens/ogrenciler/OgrenciEkrani.h"

#include "core/Degerler.h"
#include "eregister/app/AnaPencere.h"
#include "eregister/common/OgrenciSayfalari.h"
#include "eregister/common/SinifKodu.h"
#include "eregister/data/OgrenciKayitYazici.h"
#include "eregister/screens/ogrenciler/OgrenciFotografi.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace eregister {

namespace {

// A step that cannot go on: the error box, the remaining steps left out.
struct AdimHatasi {
    // The number and text go unchanged to HataGoster, from the catch in OgrenciBilgileriniAl.
    int numara;
    QString tanim;
};

// Character code 6 separates the option texts that SecenekMetinleri returns joined in one string,
// so commas or spaces inside a class name do not split it.
const QChar kAyirici(6);
// The colour is packed with blue in the high byte: C8 is blue 200, and the two FA bytes are green
// and red 250.
constexpr quint32 kSariZemin = 0xC8FAFA;   // RGB 250, 250, 200

// Splitting an empty string would give a list with one empty entry, which would show up as a blank
// class row; the empty case therefore returns an empty list.
QStringList secenekler(const QString& birlesik)
{
    return birlesik.isEmpty() ? QStringList() : birlesik.split(kAyirici);
}

// This table and the two below are parallel and read with one index, so an entry must be added or
// moved in all three. The order here is not the grid's: index 2, the mother's name, goes to column
// 19, while index 3, the gender, goes to column 12.
const char* const kNufusAnahtarlari[] = {
    "webOgrenciNufus_Uyruk",         "webOgrenciNufus_BabaAdi",   "webOgrenciNufus_AnneAdi",
    "webOgrenciNufus_Cinsiyeti",     "webOgrenciNufus_Ili",       "webOgrenciNufus_Ilcesi",
    "webOgrenciNufus_MahalleKoy",    "webOgrenciNufus_KayitNo",   "webOgrenciNufus_VerilisTarihi",
    "webOgrenciNufus_KanGrubu",      "webOgrenciNufus_DogumYeri", "webOgrenciNufus_DogumTarihi",
    "webOgrenciNufus_CiltNo",        "webOgrenciNufus_AileSiraNo", "webOgrenciNufus_SiraNo",
    "webOgrenciNufus_MedeniHali",    "webOgrenciNufus_Dini"};
// Their grid columns, and which are read as the chosen option's text.
const int kNufusSutunlari[] = {10, 11, 19, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26};
// True reads the chosen option's text, false the field's value. Index 9, the blood group, is a
// selection; index 10, the birth place, is a typed field.
const bool kNufusSecim[] = {true, false, false, true, true, true, false, false, false,
                            true, false, false, false, false, false, true, true};

// The guardian, mother and father pages are all read with these same keys. The order is the column
// order inside a family block, and AileBilgileriAl treats indexes 3 and 4 as selections, so moving
// an entry means changing that test as well.
const char* const kAileAnahtarlari[] = {"webOgrenciAnne_TcKimlikNo", "webOgrenciAnne_Adi",   "webOgrenciAnne_Soyadi",
                                        "webOgrenciAnne_OgrenimDurumu", "webOgrenciAnne_Meslegi",
                                        "webOgrenciAnne_Email",      "webOgrenciAnne_EvTel", "webOgrenciAnne_Is",
                                        "webOgrenciAnne_Cep"};

// Builds the two header rows and the column layout that the reading steps rely on by number:
// identity data in 10 to 26, then three family blocks of nine columns from 27, 36 and 45, the last
// ending at 53.
void basliklariKur(grid::Grid& g)
{
    g.setMaxCols(ogrenci_sutun::SutunSayisi);
    g.setHeaderRowCount(2);
    // A single heading covers both header rows of one column; a group heading covers the upper row
    // of n columns and leaves the lower row for the column names.
    const auto tekli = [&](int c, const QString& t) { g.addHeaderSpan({-1, c, 2, 1, t}); };
    const auto grup = [&](int c, int n, const QString& t) { g.addHeaderSpan({-1, c, 1, n, t}); };
    tekli(1, QStringLiteral("Seç"));
    tekli(2, QStringLiteral("Kont."));
    grup(3, 5, QStringLiteral("ÖĞRENCİ BİLGİLERİ"));
    const QStringList ogrenci = {QStringLiteral("T.C. Kimlik No"), QStringLiteral("Okul Numarası"),
                                 QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıf Kodu")};
    for (int i = 0; i < 5; ++i) g.setHeaderText(3 + i, ogrenci[i]);
    tekli(8, QStringLiteral("Yabancı Dil"));
    tekli(9, QStringLiteral("Velisi"));
    grup(10, 17, QStringLiteral("ÖĞRNCİ NÜFUS BİLGİLERİ"));
    const QStringList nufus = {"Uyruk",         "Baba Adı",     "Cinsiyeti", "İli",      "İlçesi",  "Mahalle-Köy",
                               "Kayıt No",      "Veriliş Tarihi", "Kan Grubu", "Anne Adı", "Doğum Yeri",
                               "Doğum Tarihi",  "Cilt No",      "Aile Sıra No", "Sıra No", "Medeni Hali", "Dini"};
    for (int i = 0; i < 17; ++i) g.setHeaderText(10 + i, nufus[i]);
    const QStringList aile = {"T.C.Kimlik No", "Adı", "Soyadı", "Öğrenim Durumu", "Mesleği",
                              "Email",         "Ev Tel.", "İş Tel.", "Cep Tel."};
    const QStringList gruplar = {"VELİ BİLGİLERİ", "ANNE BİLGİLERİ", "BABA BİLGİLERİ"};
    // Block b starts at 27 + 9 * b, so the father's block (b = 2) starts at 45. AileBilgileriAl
    // uses the same three start columns and has to change together with this.
    for (int b = 0; b < 3; ++b) {
        grup(27 + 9 * b, 9, gruplar[b]);
        for (int i = 0; i < 9; ++i) g.setHeaderText(27 + 9 * b + i, aile[i]);
    }
    // Column -1 sets the width for the whole grid, so it must come before the single widths, which
    // would otherwise be overwritten.
    g.setColWidth(-1, 12);
    g.setColWidth(1, 4);
    g.setColWidth(2, 5);
    g.setColWidth(9, 9);
    g.setKind(-1, 1, grid::CellKind::Check);
    // Everything after the tick is locked and shaded except the class code, which the user may
    // correct before saving. The tick column stays open because the loop starts at 2.
    for (int c = 2; c <= ogrenci_sutun::SutunSayisi; ++c) {
        if (c == ogrenci_sutun::Sinif) continue;
        g.setLocked(-1, c, true);
        g.setBackColor(-1, c, kSariZemin);
    }
}

}  // namespace

// Builds the class grid, the student grid and the option boxes, then lists the classes at once.
// The listing comes last because it fills siniflar_ and switches the command buttons, which must
// exist by then.
OgrenciEkrani::OgrenciEkrani(AnaPencere& pencere)
    : AktarimEkrani(pencere, QStringLiteral("frmIlkogretimOgrenci"), QStringLiteral("Öğrenci Bilgilerini Al"))
{
    siniflar_ = izgara("vaSpreadSiniflar", {{QStringLiteral("Seç"), 4}, {QStringLiteral("Sınıf Şube"), 24}});
    grid::Grid& s = *siniflar_->grid();
    s.setHeaderRowCount(2);
    s.addHeaderSpan({-1, 1, 1, 2, QStringLiteral("Aktarım Yapılacak Sınıflar")});
    s.setKind(-1, 1, grid::CellKind::Check);
    s.setLocked(-1, 2, true);
    s.setToolTip(QStringLiteral("Tüm Sınıfları İşaretlemek İçin 'Seç' Kolonu Başlığına Tıklayınız."));

    ogrenciler_ = new grid::GridView(this);
    ogrenciler_->setObjectName(QStringLiteral("vaSpreadOgrenciler"));
    basliklariKur(*ogrenciler_->grid());
    ogrenciler_->grid()->setMaxRows(0);
    ogrenciler_->grid()->setToolTip(QStringLiteral("Tüm Öğrencileri İşaretlemek İçin 'Seç' Kolonu Başlığına Tıklayınız."));

    // Rows count from 1, so a row of 0 or less is the header; clicking it switches the ticks of
    // the whole grid.
    connect(siniflar_->grid(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row <= 0) hepsiniIsaretle(siniflar_, sinifIsaretDurumu_);
    });
    connect(ogrenciler_->grid(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row <= 0) hepsiniIsaretle(ogrenciler_, ogrenciIsaretDurumu_);
    });

    auto* goster = komut("cmdGoster", QStringLiteral("Göster"));
    goster->setToolTip(QStringLiteral("Seçili sınıflardaki öğrencileri göster"));
    const auto kutu = [this](const char* ad, const QString& metin) {
        auto* k = new QCheckBox(metin, this);
        k->setObjectName(QLatin1String(ad));
        return k;
    };
    chkFoto_ = kutu("chkFoto", QStringLiteral("Öğrenci fotoğrafları alınsın"));
    chkGenel_ = kutu("chkGenel", QStringLiteral("Öğrenci genel bilgisi alınsın"));
    chkNufus_ = kutu("chkNufus", QStringLiteral("Öğrenci nüfus bilgisi alınsın"));
    chkVeli_ = kutu("chkVeli", QStringLiteral("Öğrenci veli bilgisi alınsın"));
    chkAnne_ = kutu("chkAnne", QStringLiteral("Öğrenci anne bilgisi alınsın"));
    chkBaba_ = kutu("chkBaba", QStringLiteral("Öğrenci baba bilgisi alınsın"));
    connect(goster, &QPushButton::clicked, this, &OgrenciEkrani::OgrencileriListele);

    auto* sol = new QVBoxLayout;
    sol->addWidget(siniflar_, 1);
    sol->addWidget(goster);
    for (QCheckBox* k : {chkFoto_, chkGenel_, chkNufus_, chkVeli_, chkAnne_, chkBaba_}) sol->addWidget(k);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sol);
    ust->addWidget(ogrenciler_, 1);
    auto* dikey = new QVBoxLayout(this);
    dikey->addLayout(ust, 1);
    dikey->addLayout(komutSatiri(QStringLiteral("Öğrencileri Al"), [this] { OgrenciBilgileriniAl(); },
                                 [this] { Kaydet(); }));
    resize(1100, 620);

    SiniflariListele();
}

// Turns a page name into a full address. For a kindergarten the second argument is taken and the
// key ignored; otherwise a key starting with a slash is itself a site path, and any other key is
// looked up as a page constant, such as webOgrenciVeli_PageURL.
QString OgrenciEkrani::sayfa(const char* anahtar, const char* anaokuluYolu) const
{
    if (w_.anaokulu()) return w_.sabitler().siteAdresi(QLatin1String(anaokuluYolu));
    const QString a = QLatin1String(anahtar);
    return a.startsWith(u'/') ? w_.sabitler().siteAdresi(a) : w_.sabitler().sayfaAdresi(a);
}

// Reads the class names from the drop-down of the photo page. A busy browser or a page that does
// not come leaves the grid as it was, since the rows are cleared after the page has been read.
void OgrenciEkrani::SiniflariListele()
{
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    const bool ao = w_.anaokulu();
    const QString adres = ao ? w_.sabitler().anaokuluOgrenciResimSayfasi()
                             : w_.sabitler().sayfaAdresi(QStringLiteral("webIOOgrenciResimPageURL"));
    if (!sayfadaOl(adres)) return;
    const QString sabitListe = w_.sabitler().deger(QStringLiteral("webIOOgrenciResimSinifSubesi"));
    const QString sabitsiz = QStringLiteral("ddlSinifiSube");
    // The drop-down is known under two ids, and the school type decides which is tried first.
    // Fewer than two entries counts as not found, and the answer for the other id is then used
    // whatever its length.
    QStringList liste = secenekler(w_.elemanlar()->SecenekMetinleri(ao ? sabitsiz : sabitListe));
    if (liste.size() < 2) liste = secenekler(w_.elemanlar()->SecenekMetinleri(ao ? sabitListe : sabitsiz));
    grid::Grid& s = *siniflar_->grid();
    s.setMaxRows(0);
    for (const QString& metin : liste) {
        s.setMaxRows(s.maxRows() + 1);
        s.setText(s.maxRows(), 2, metin);
    }
}

// Switches the tick of the unlocked rows according to the remembered state, not the rows
// themselves, so single ticks made by hand do not affect it. Listed students arrive ticked and the
// state starts at "1", so the first header click in their grid unticks them.
void OgrenciEkrani::hepsiniIsaretle(grid::GridView* izgara, QString& durum)
{
    grid::Grid& g = *izgara->grid();
    const QString yeni = core::Val(durum) == 0 ? QStringLiteral("1") : QStringLiteral("0");
    durum = yeni;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (!g.isLocked(r, 1)) g.setText(r, 1, yeni);
}

// For each ticked class, selects it in the page's drop-down, clicks the list button, waits for the
// answer and appends the table's rows to the grid. The former students are cleared first.
void OgrenciEkrani::OgrencileriListele()
{
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    const QString adres = sayfa("/IlkOgretim/OKL/IOK08001.aspx", "/OkulOncesi/OKL/AOK08001.aspx");
    if (!sayfadaOl(adres)) return;
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    aciklama(QStringLiteral("Öğrenci Bilgileri Aktarılıyor..."));
    bekleyinGoster(true);
    grid::Grid& g = *ogrenciler_->grid();
    g.setMaxRows(0);
    const grid::Grid& s = *siniflar_->grid();
    // A failed step leaves the loop with break, not return, so that the waiting box is hidden
    // below; students already listed stay in the grid.
    for (int i = 1; i <= s.maxRows() && devam(); ++i) {
        if (s.text(i, 1) != u"1") continue;
        if (!e.ElemanIslem(QStringLiteral("ddlSinifiSube"), s.text(i, 2), mod::Liste) || !devam()) break;
        const QString baslik = k.deger(QStringLiteral("webDevamsizListele"));
        // The click runs inside eylemVeBekle so that the table is read after the page has
        // answered, not while the former class is still shown.
        if (!w_.tarayici()->eylemVeBekle([&] { e.BaslikIleIslem(baslik, QString(), mod::Tikla); }) || !devam())
            break;
        QList<TabloSatiri> kayitlar;
        e.TabloSatirlari(k.deger(QStringLiteral("webIOOgrenciTablo")), QStringLiteral("2,4,4,3,1"), kayitlar);
        for (const TabloSatiri& t : kayitlar) {
            const int r = g.maxRows() + 1;
            g.setMaxRows(r);
            // The page gives the full name in one cell, while the grid and the record writer keep
            // first name and surname apart.
            const AdSoyad ad = AdSoyadAyir(t.alan2);
            g.setText(r, ogrenci_sutun::Sec, QStringLiteral("1"));
            g.setText(r, ogrenci_sutun::TcKimlik, t.alan1);
            g.setText(r, ogrenci_sutun::OkulNo, QString::number(t.sayi));
            g.setText(r, ogrenci_sutun::Adi, ad.adi);
            g.setText(r, ogrenci_sutun::Soyadi, ad.soyadi);
            g.setText(r, ogrenci_sutun::Sinif, SinifKodu(t.alan5));
        }
    }
    bekleyinGoster(false);
}

// Takes a snapshot of the ticked rows with their grid row numbers, so a step writes to the right
// row without searching for it. With tcKirp the identity number is trimmed, to be comparable with
// the trimmed one from baslikTc.
QList<OgrenciEkrani::Ogrenci> OgrenciEkrani::isaretliOgrenciler(bool tcKirp) const
{
    QList<Ogrenci> l;
    const grid::Grid& g = *ogrenciler_->grid();
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (!SatirIsaretli(g.text(r, ogrenci_sutun::Sec))) continue;
        const QString tc = g.text(r, ogrenci_sutun::TcKimlik);
        l << Ogrenci{r, OkulNumarasi(g.text(r, ogrenci_sutun::OkulNo)), tcKirp ? core::Kirp(tc) : tc};
    }
    return l;
}

QString OgrenciEkrani::baslikTc(const QString& id)
{
    return core::Kirp(w_.elemanlar()->ElemanDegeri(id, mod::IcMetin));
}

// Searches a student by school number from the page shown, or from a freshly opened search page.
// Bulundu means that the search went through: the heading is not compared again after the reload,
// so the callers check where they are before they read.
OgrenciEkrani::Bulma OgrenciEkrani::ogrenciBul(const Ogrenci& o, bool aramaSayfasiniAc, const QString& baslikId)
{
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    if (aramaSayfasiniAc) {
        const QString ara = sayfa("webOgrenciAra_PageURL", "/OkulOncesi/OGR/AOG01001.aspx");
        // The first result is ignored on purpose of the address test below: if the browser is not
        // on the search page, the opening is tried once more before giving up.
        w_.oturum()->WebSayfasiAc(ara, ara);
        if (!devam()) return Bulma::Durdu;
        if (w_.tarayici()->adres() != ara && !w_.oturum()->WebSayfasiAc(ara, ara))
            return devam() ? Bulma::AramaSayfasiYok : Bulma::Durdu;
    }
    // The order of this chain matters: the number is filled in, the run is checked, and the button
    // is clicked after that. The first part that fails skips the rest.
    if (!e.ElemanIslem(k.deger(QStringLiteral("webOgrenciAra_NumarayaTxt")), QString::number(o.no), mod::Deger) ||
        !devam() || !e.ElemanIslem(k.deger(QStringLiteral("webOgrenciAra_Buton")), QString(), mod::Tikla) || !devam())
        return Bulma::Durdu;
    // A heading that still shows another identity number gets one reload; a matching one skips it.
    if (baslikTc(baslikId) != o.tc && (!w_.tarayici()->yenile() || !devam())) return Bulma::Durdu;
    return Bulma::Bulundu;
}

// Reads foreign language and guardian for each ticked student, and the photo if wanted. It opens
// the search page anew for every student. False ends the step at the first search that fails; a
// student whose general page does not appear is skipped.
bool OgrenciEkrani::GenelBilgileriAl()
{
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    grid::Grid& g = *ogrenciler_->grid();
    const QString genel = sayfa("/IlkOgretim/OGR/IOG02001.aspx", "/OkulOncesi/OGR/AOG02001.aspx");
    for (const Ogrenci& o : isaretliOgrenciler(false)) {
        // Clears everything from column 8 on, including the identity and family blocks, so values
        // of an earlier run cannot remain. Running this step after the others would erase what
        // they had read.
        for (int c = 8; c <= ogrenci_sutun::SutunSayisi; ++c) g.setText(o.satir, c, QString());
        const Bulma b = ogrenciBul(o, true, k.deger(QStringLiteral("webDevamsizOgrTCKimlikSpan")));
        if (b != Bulma::Bulundu) return false;
        if (w_.tarayici()->adres() != genel) continue;
        aciklama(QString::number(o.no) + QStringLiteral(" numaralı öğrencinin genel bilgileri..."));
        // AileBilgileriAl compares this cell with "Annesi" and "Babası" to decide where the
        // guardian's data comes from.
        g.setText(o.satir, ogrenci_sutun::VeliYakinlik,
                  VeliMetni(e.SeciliSecenekMetni(k.deger(QStringLiteral("webOgrenciGenel_VelisiKim")))));
        g.setText(o.satir, 8, e.SeciliSecenekMetni(k.deger(QStringLiteral("webOgrenciGenel_YabanciDil"))));
        if (chkFoto_->isChecked()) FotografKaydet(o.no);
    }
    return true;
}

// Fills the 17 identity columns of each ticked student through the three parallel tables. The
// search page is opened for the first student; later searches use the number box of the page then
// shown.
bool OgrenciEkrani::NufusBilgileriAl()
{
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    grid::Grid& g = *ogrenciler_->grid();
    const QString nufus = sayfa("/IlkOgretim/OGR/iog02003.aspx", "/OkulOncesi/OGR/AOG02003.aspx");
    const QString baslik = k.deger(QStringLiteral("webDevamsizOgrTCKimlikSpan"));
    bool ilk = true;
    for (const Ogrenci& o : isaretliOgrenciler(true)) {
        if (ogrenciBul(o, ilk, baslik) != Bulma::Bulundu) return false;
        ilk = false;
        const QString ikinci = w_.anaokulu() ? QStringLiteral("AOMPageHeader1_lblOgrenciTCNo") : baslik;
        // The identity page is opened directly when the heading confirms that the search selected
        // this student; otherwise the address test below skips the student and the row keeps its
        // cells.
        if (baslikTc(ikinci) == o.tc && w_.tarayici()->adres() != nufus) w_.oturum()->WebSayfasiAc(nufus, nufus);
        if (!devam()) return false;
        // Compared without regard to case, since the path is written here in lower case and the
        // browser may report it differently.
        if (w_.tarayici()->adres().compare(nufus, Qt::CaseInsensitive) != 0) continue;
        aciklama(QString::number(o.no) + QStringLiteral(" numaralı öğrencinin nüfus bilgileri..."));
        for (int i = 0; i < 17; ++i) {
            const QString id = k.deger(QLatin1String(kNufusAnahtarlari[i]));
            QString v = kNufusSecim[i] ? e.SeciliSecenekMetni(id) : e.ElemanDegeri(id, mod::Deger);
            // Column 12 is the gender, which is stored as a code and not as the option's text.
            if (kNufusSutunlari[i] == 12) v = CinsiyetKodu(v);
            g.setText(o.satir, kNufusSutunlari[i], v);
        }
    }
    return true;
}

// Reads one family page per ticked student into its block: tur 3 is the guardian (from column 27),
// 1 the mother (from 36), any other value the father (from 45). False means that a search failed
// or the run ended.
bool OgrenciEkrani::AileBilgileriAl(int tur)
{
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    grid::Grid& g = *ogrenciler_->grid();
    QString adres, kelime, veliMetni;
    int blok = 27;
    switch (tur) {
    case 3:
        adres = sayfa("webOgrenciVeli_PageURL", "/OkulOncesi/OGR/AOG02004.aspx");
        kelime = QStringLiteral("veli");
        break;
    case 1:
        adres = sayfa("webOgrenciAnne_PageURL", "/OkulOncesi/OGR/AOG02006.aspx");
        kelime = QStringLiteral("anne");
        veliMetni = QStringLiteral("Annesi");
        blok = 36;
        break;
    default:
        adres = sayfa("webOgrenciBaba_PageURL", "/OkulOncesi/OGR/AOG02005.aspx");
        kelime = QStringLiteral("baba");
        veliMetni = QStringLiteral("Babası");
        blok = 45;
        break;
    }
    const QString baslik =
        w_.anaokulu() ? QStringLiteral("AOMPageHeader1_lblOgrenciTCNo") : QStringLiteral("IOMPageHeader1_lblOgrenciTCNo");
    bool ilk = true;
    for (const Ogrenci& o : isaretliOgrenciler(true)) {
        const QString velisi = core::Kirp(g.text(o.satir, ogrenci_sutun::VeliYakinlik));
        // When a parent is the guardian, the guardian page is not visited; the mother or father
        // step fills the guardian block instead. An empty cell, as when the general step has not
        // run, leads to the guardian page.
        if (tur == 3 && (velisi == u"Annesi" || velisi == u"Babası")) continue;
        if (ogrenciBul(o, ilk, baslik) != Bulma::Bulundu) return false;
        ilk = false;
        if (baslikTc(baslik) == o.tc && w_.tarayici()->adres() != adres) w_.oturum()->WebSayfasiAc(adres, adres);
        if (!devam()) return false;
        if (w_.tarayici()->adres().compare(adres, Qt::CaseInsensitive) != 0) continue;
        aciklama(QString::number(o.no) + QStringLiteral(" numaralı öğrencinin ") + kelime + QStringLiteral(" bilgileri..."));
        // For the guardian step veliMetni is empty, and without the first test an empty guardian
        // cell would count as a match.
        const bool veliDe = !veliMetni.isEmpty() && velisi == veliMetni;
        for (int i = 0; i < 9; ++i) {
            const QString id = k.deger(QLatin1String(kAileAnahtarlari[i]));
            const QString v = (i == 3 || i == 4) ? e.SeciliSecenekMetni(id) : e.ElemanDegeri(id, mod::Deger);
            g.setText(o.satir, blok + i, v);
            // Copies the parent into the guardian block. For a mother who is guardian, i = 5
            // writes the e-mail to column 41 and again to column 32.
            if (veliDe) g.setText(o.satir, 27 + i, v);
        }
    }
    return true;
}

// Must run while the student's general page is still shown, as the picture is taken from it. A
// folder problem is thrown, since it would hit the next students too; a missing picture is passed
// over.
void OgrenciEkrani::FotografKaydet(qint32 okulNo)
{
    const QString adres = sayfa("/IlkOgretim/IOMResimGoster.aspx", "/OkulOncesi/AOMResimGoster.aspx");
    const FotografSonucu s =
        FotografiYaz(w_.aracKlasoru(), w_.DersYili(), okulNo, SayfadakiResim(*w_.tarayici(), adres));
    if (!s.hata.isEmpty()) throw AdimHatasi{76, s.hata};
}

void OgrenciEkrani::OgrenciBilgileriniAl()
{
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    aciklama(QStringLiteral("Öğrenci Bilgileri Aktarılıyor..."));
    bekleyinGoster(true);
    // The photo box is left out because photos are taken inside the general step; ticked alone, it
    // starts nothing.
    const bool adimVar = chkGenel_->isChecked() || chkNufus_->isChecked() || chkVeli_->isChecked() ||
                         chkAnne_->isChecked() || chkBaba_->isChecked();
    bool tamam = true;
    try {
        // The step stands before "&& tamam" so that it is called even after an earlier step
        // failed; the other way round, one failure would skip the later steps.
        if (chkGenel_->isChecked()) tamam = GenelBilgileriAl() && tamam;
        if (devam() && chkNufus_->isChecked()) tamam = NufusBilgileriAl() && tamam;
        if (devam() && chkVeli_->isChecked()) tamam = AileBilgileriAl(3) && tamam;
        if (devam() && chkAnne_->isChecked()) tamam = AileBilgileriAl(1) && tamam;
        if (devam() && chkBaba_->isChecked()) tamam = AileBilgileriAl(2) && tamam;
    } catch (const AdimHatasi& h) {
        bekleyinGoster(false);
        HataGoster(h.numara, h.tanim);
        return;
    }
    bekleyinGoster(false);
    // A run that was ended gets no closing message.
    if (!devam()) return;
    // Tested before the result, because with nothing chosen tamam is still true and the run would
    // be reported as complete.
    if (!adimVar || isaretliOgrenciler(false).isEmpty()) {
        sys::msgBox(QStringLiteral("Bilgileri alınacak öğrenci ya da alınacak bilgi seçilmedi."), sys::vbExclamation,
                    QStringLiteral("UYARI"), this);
    } else if (!tamam) {
        sys::msgBox(QStringLiteral("Aktarım yarıda kaldı: öğrenci sayfalarına bağlanılamadı. Alınabilen bilgiler "
                                   "tabloda duruyor."),
                    sys::vbExclamation, QStringLiteral("UYARI"), this);
    } else {
        sys::msgBox(QStringLiteral("Aktarım tamamlandı. Lütfen kaydetmeyi unutmayınız."), sys::vbInformation,
                    QStringLiteral("UYARI"), this);
    }
}

void OgrenciEkrani::Kaydet()
{
    const grid::Grid& g = *ogrenciler_->grid();
    // Only ticked students are stored: with none, a save would store nothing
    // and still say it had.
    if (g.maxRows() > 0 && isaretliOgrenciler(false).isEmpty()) {
        sys::msgBox(QStringLiteral("Kaydedilecek işaretli öğrenci yok."), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    OgrenciKayitIstegi istek;
    istek.aracKlasoru = w_.aracKlasoru();
    istek.dersYili = w_.DersYili();
    istek.kullaniciAdi = w_.oturum()->kullaniciAdi();
    istek.bugun = sys::clock().today();
    // Rows go over whether ticked or not, with the tick as the first item: grid column c becomes
    // list index c - 1. A grid without rows also reaches the writer, with an empty list.
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList satir;
        for (int c = 1; c <= ogrenci_sutun::SutunSayisi; ++c) satir << g.text(r, c);
        istek.satirlar << satir;
    }
    OgrenciBilgileriniKaydet(istek, this);
}

}  // namespace eregister
