/*
 * Maps the key of a menu leaf to what opening that leaf does, through one constant table. Each row
 * pairs a key with a dispatch kind, a form name, a write-right mode and, for two rows, an extra
 * text. Callers either walk the whole table in its written order or ask for one row by key, which
 * goes through a hash built from the same table on first use. Both ways hand out views of the same
 * constant rows, so nothing is copied and the two cannot disagree about a row's content.
 */
#include "app/DispatchTable.h"

#include <QHash>

namespace app {
namespace {

// One row for every leaf of the menu trees, in the trees' order.
constexpr DispatchRow kRows[] = {
    {u"S1", DispatchKind::Screen, u"frm_sabit_bilgiler", WriteUse::NodeKey},
    {u"S2", DispatchKind::Screen, u"Frm_Kullanici_Sifre", WriteUse::ReadsYazmaYetkisi},
    {u"S3", DispatchKind::Screen, u"Frm_GenelTakvim", WriteUse::None},
    {u"T1", DispatchKind::Screen, u"frm_Okul_tanimlama", WriteUse::None},
    {u"T6", DispatchKind::Screen, u"frmBolumTanimlama", WriteUse::None},
    {u"T2", DispatchKind::Screen, u"Frm_Yeni_Oda", WriteUse::None},
    {u"T4", DispatchKind::Screen, u"frm_gorevyerleri_tanimlama", WriteUse::NodeKey},
    {u"T5", DispatchKind::Screen, u"Frm_Nobet_zamanlari_girisi", WriteUse::NodeKey},
    {u"T7", DispatchKind::Screen, u"Frm_OdaCinsiyetAtama", WriteUse::None},
    {u"G1", DispatchKind::Screen, u"Frm_Ogr_Giris", WriteUse::NodeKey},
    {u"G2", DispatchKind::Screen, u"Frm_Ogrenci_Hizli_Kayıt", WriteUse::NodeKey},
    {u"G3", DispatchKind::Screen, u"frm_Odayerleri", WriteUse::NodeKey},
    {u"G4", DispatchKind::Screen, u"Frm_etudyerleri", WriteUse::NodeKey},
    {u"G5", DispatchKind::Screen, u"Frm_Zimmet_Islemleri", WriteUse::NodeKey},
    {u"G8", DispatchKind::Screen, u"frmOdaDegistirme", WriteUse::None},
    {u"G9", DispatchKind::Screen, u"frmtoplusinif", WriteUse::None},
    {u"G10", DispatchKind::Screen, u"frmogrenciodabilgileri", WriteUse::None},
    {u"G6", DispatchKind::Screen, u"Frm_Gorevli_Bilgi_Grs", WriteUse::NodeKey},
    {u"G7", DispatchKind::Screen, u"Frm_Gorevli_Hızlı_Giris", WriteUse::ReadsYazmaYetkisiAndNodeKey},
    {u"P1", DispatchKind::Screen, u"frm_nobet_yerleri_tanimlama", WriteUse::NodeKey},
    {u"P7", DispatchKind::Screen, u"frm_nobet_yerleri_tanimlama_hizli", WriteUse::None},
    {u"P3", DispatchKind::Screen, u"Frm_nobet_Lst", WriteUse::None},
    {u"P4", DispatchKind::Screen, u"Frm_Toplu_Bilgi_Duzeltme", WriteUse::NodeKey},
    {u"P5", DispatchKind::Screen, u"frmogretmennobet", WriteUse::None},
    {u"P6", DispatchKind::Screen, u"frmAylikNobOgretmenListesi2", WriteUse::None},
    {u"P8", DispatchKind::Screen, u"frmogrencinobet", WriteUse::None},
    {u"P9", DispatchKind::Screen, u"frmTopluOdemeGirisi", WriteUse::NodeKey},
    {u"P10", DispatchKind::Screen, u"Frm_EvciIzinTakibi", WriteUse::NodeKey},
    {u"D1", DispatchKind::Screen, u"Devamsiz_Ogr_giris", WriteUse::None},
    {u"D9", DispatchKind::Screen, u"devamsiz_giris", WriteUse::None},
    {u"D2", DispatchKind::Screen, u"Frm_Devam_Toplu_Ogr_Giris", WriteUse::ReadsYazmaYetkisi},
    {u"D3", DispatchKind::Screen, u"Frm_Devam_Gun_Giris", WriteUse::ReadsYazmaYetkisi},
    {u"D12", DispatchKind::Screen, u"frmEtutDevamsizlik", WriteUse::None},
    {u"D4", DispatchKind::Screen, u"Belli_Tarihte_Devamsizlik", WriteUse::None},
    {u"D5", DispatchKind::Screen, u"Lst_Sinif_Devamsizlik", WriteUse::None},
    {u"D10", DispatchKind::Screen, u"frmRptSinifDevamsizlikListesi", WriteUse::None},
    {u"D6", DispatchKind::Screen, u"Frm_yoklamafis", WriteUse::None},
    {u"D7", DispatchKind::Screen, u"Frm_Devamsızlık_Defteri", WriteUse::None},
    {u"D8", DispatchKind::Screen, u"Frm_Veliye_Devamsizlik_Mektubu", WriteUse::ReadsYazmaYetkisi},
    {u"D11", DispatchKind::Screen, u"Lst_DevamDefteri", WriteUse::None},
    {u"D16", DispatchKind::Screen, u"Belli_Tarihte_EtutDevamsizlik", WriteUse::None},
    {u"D13", DispatchKind::Screen, u"frmEtutYoklamaFisi", WriteUse::None},
    {u"D14", DispatchKind::Screen, u"frmEtutDevamsizlikListesi", WriteUse::None},
    {u"D15", DispatchKind::Screen, u"Frm_Veliye_Etut_Devamsizlik_Mektubu", WriteUse::ReadsYazmaYetkisi},
    {u"L1", DispatchKind::Screen, u"Lst_odalistesi", WriteUse::None},
    {u"L2", DispatchKind::Screen, u"Frm_Bina_Oda_Kapasite", WriteUse::None},
    {u"L3", DispatchKind::Screen, u"Frm_Ranza_Lst", WriteUse::None},
    {u"L4", DispatchKind::Screen, u"Frm_Dolap_Lst", WriteUse::None},
    {u"L5", DispatchKind::Screen, u"Frm_Ogrenci_Lst", WriteUse::None},
    {u"L6", DispatchKind::Screen, u"Frm_Ogr_Bordrosu", WriteUse::None},
    {u"L32", DispatchKind::Screen, u"frmbordro2", WriteUse::None},
    {u"L7", DispatchKind::Screen, u"Lst_HastaSevk", WriteUse::None},
    {u"L8", DispatchKind::Screen, u"Frm_Kacak_Lst", WriteUse::None},
    {u"L15", DispatchKind::Screen, u"Frm_Dilekce", WriteUse::None},
    {u"L25", DispatchKind::Screen, u"frmOgrenciKutukDefteri", WriteUse::None},
    {u"L26", DispatchKind::Screen, u"frmOgrenciKayitZarfi", WriteUse::None},
    {u"L27", DispatchKind::Screen, u"LstIzinTakipFormu", WriteUse::None},
    {u"L28", DispatchKind::Screen, u"Frm_BarinanlaraAitKimlikBildirmeBelgesi", WriteUse::None},
    {u"L29", DispatchKind::Screen, u"frmjandarma", WriteUse::None},
    {u"L31", DispatchKind::Screen, u"frmsinifbordrosu", WriteUse::None},
    {u"L9", DispatchKind::Screen, u"Lst_evci_listesi", WriteUse::None},
    {u"L10", DispatchKind::Screen, u"lst_dersane", WriteUse::None},
    {u"L35", DispatchKind::Screen, u"Frm_Dersane_Izin_Formu_Lst", WriteUse::OpenToEveryone},
    {u"L11", DispatchKind::Screen, u"Frm_paraliyemek_Lst", WriteUse::None},
    {u"L12", DispatchKind::Screen, u"Frm_parasizyemek_Lst", WriteUse::None},
    {u"L13", DispatchKind::Screen, u"Frm_parayardimi_Lst", WriteUse::None},
    {u"L14", DispatchKind::Screen, u"Lst_Konaklik_Durum", WriteUse::None},
    {u"L19", DispatchKind::Screen, u"frmRptBolumOgrenciListesi", WriteUse::None},
    {u"L16", DispatchKind::Screen, u"frM_Gunluk_Tabela_Yoklamasi", WriteUse::None},
    {u"L21", DispatchKind::Screen, u"frmRptOgrenciListesi", WriteUse::None},
    {u"L22", DispatchKind::Screen, u"frmRptOgrenciBilgiFormu", WriteUse::None},
    {u"L23", DispatchKind::Screen, u"Frm_YatiliOgrenciKarti", WriteUse::OpenToEveryone},
    {u"L24", DispatchKind::Screen, u"Lst_EtutListesi", WriteUse::None},
    {u"L30", DispatchKind::Screen, u"frm_sinifaGore_ogrenci_listesi", WriteUse::OpenToEveryone},
    {u"L33", DispatchKind::Screen, u"Frm_YatiliOgrenciYoklamaDefteri", WriteUse::OpenToEveryone},
    {u"L34", DispatchKind::Screen, u"Frm_OgrenciCinsiyetListesi", WriteUse::None},
    {u"L36", DispatchKind::Screen, u"Frm_YemekFisi", WriteUse::OpenToEveryone},
    {u"L17", DispatchKind::Screen, u"frm_serbest_liste_dizayn", WriteUse::None},
    {u"YS1", DispatchKind::Screen, u"frm_yil_aktarimi", WriteUse::None},
    {u"F1", DispatchKind::Screen, u"Frm_resimtara", WriteUse::None},
    {u"F2", DispatchKind::Screen, u"Fotograf_Basimi", WriteUse::None},
    {u"O1", DispatchKind::Backup, u"", WriteUse::None},
    {u"O2", DispatchKind::Restore, u"", WriteUse::None},
    {u"O3", DispatchKind::Screen, u"Frm_Ogrenci_Kayit_Excel", WriteUse::OpenToEveryone},
    {u"O9", DispatchKind::InternetImporter, u"", WriteUse::None},
    {u"O10", DispatchKind::Kayitgecir, u"", WriteUse::None},
    {u"O6", DispatchKind::Screen, u"ogrenci_aktarim", WriteUse::None},
    {u"O7", DispatchKind::AttendanceTransfer, u"", WriteUse::None},
    {u"O11", DispatchKind::Screen, u"frm_TopluArsiveAtma", WriteUse::NodeKey},
    {u"O8", DispatchKind::Screen, u"frmTopluDevamsizlikIptali", WriteUse::None},
    {u"M1", DispatchKind::Screen, u"frm_SMSSabitBilgiler", WriteUse::ReadsYazmaYetkisi},
    {u"M2", DispatchKind::Screen, u"frm_OzelSms", WriteUse::None, u"Veli"},
    {u"M3", DispatchKind::Screen, u"frmdevamsizlikmesaji", WriteUse::None},
    {u"M4", DispatchKind::Screen, u"frmdogumgunumesaji", WriteUse::None},
    {u"M5", DispatchKind::Screen, u"frm_OzelSms", WriteUse::None, u"Öğrenci"},
    {u"M8", DispatchKind::VodLogViewer, u"", WriteUse::PassedToViewer},
};

}  // namespace

// The view covers the table itself, which has static storage, so it and pointers taken from it
// stay valid until the program ends and the caller frees nothing. Rows come in the order written,
// which is not the numeric order of the keys: T6 stands between T1 and T2. Code that needs another
// order has to sort its own copy, since the rows are constant.
std::span<const DispatchRow> dispatchRows()
{
    // The span takes its length from the array type, so a row added to the table is included
    // without a count to keep in step.
    return kRows;
}

// Finds a row by its exact key and gives null when there is none, so the result must be tested
// before use. The comparison is case-sensitive and nothing is trimmed: "M5" finds the frm_OzelSms
// row carrying "Öğrenci", while "m5" or "M5 " finds nothing. The numbering has gaps, so a key that
// looks plausible, such as "T3", also gives null. The key is what tells rows apart; the form name
// cannot, because M2 and M5 open the same form with different texts, and the rows whose kind is
// not Screen have an empty name.
const DispatchRow* findDispatchRow(QStringView key)
{
    // Built by the first call and kept for all later ones. C++ runs the initialiser of a local
    // static once even when several threads arrive together, and the hash is const afterwards, so
    // lookups need no lock. The table is a compile-time constant, so the index never has to be
    // rebuilt.
    static const QHash<QString, const DispatchRow*> byKey = [] {
        QHash<QString, const DispatchRow*> h;
        // The loop variable must stay a reference: the address stored below has to be that of the
        // table's own row, and with a copy it would point at a loop variable that is gone after
        // each pass. Inserting a key again replaces the earlier entry, so if two rows shared a
        // key, the later one would be found here while dispatchRows() still showed both. Keys
        // therefore have to be unique, as they are now.
        for (const DispatchRow& r : kRows)
            h.insert(QString::fromUtf16(r.key), &r);
        return h;
    }();
    // The hash is keyed by QString, so the view is turned into an owned string for the lookup; the
    // caller's buffer only has to live through this call. An empty key matches no row and takes
    // the null default as well.
    return byKey.value(key.toString(), nullptr);
}

}  // namespace app
