/*
 * Holds fixed tables of column names, picked by list set and record kind. The two public functions
 * reduce the list set to 0 or 1, refuse a kind that has no list there, and hand out a pointer into
 * one shared constant table, built on the first call. Callers therefore borrow the list and must
 * not delete it. An empty list and nullptr are different answers.
 */
#include "import/cozucu/KorumaliAlanlar.h"

#include <array>

namespace cozucu {

namespace {

// The student columns both kind-1 lists begin with, in this order.
QStringList ogrenciKolonlari()
{
    // Both sets join their own extra names after this list, so a name added or moved here changes
    // kind 1 in set 0 and set 1 alike.
    return {
        "Ogr_Diploma_Notu", "Ogr_Adres", "Ogr_Semt", "Ogr_Il", "Ogr_Telefon", "Ogr_Veli_Soyadi", "Ogr_Veli_Adi",
        "Ogr_Veli_Yakinlik", "Ogr_Veli_Isi", "Ogr_Veli_Ev_Adresi", "Ogr_Veli_Ev_Telefon", "Ogr_Veli_Is_Adresi",
        "Ogr_Veli_Is_Telefon", "Ogr_Veli_Email", "Ogr_Nufus_Baba_Adi", "Ogr_Nufus_Ana_Adi", "Ogr_Nufus_Dogum_Yeri",
        "Ogr_Nufus_Dogum_Tarih", "Ogr_Nufus_Kan_grubu", "Ogr_Nufus_Dini", "Ogr_Nufus_Ili", "Ogr_Nufus_Ilce",
        "Ogr_Nufus_Mahalle_Koy", "Ogr_Nufus_Cilt", "Ogr_Nufus_Sira_No", "Ogr_Nufus_Aile_Sira_No",
        "Ogr_Nufus_Verildigi_Nufus", "Ogr_Nufus_Verilis_Nedeni", "Ogr_Nufus_Kayit_No", "Ogr_Nufus_Cuzdan_Seri_No",
        "Ogr_Nufus_Veris_Tarihi", "Ogr_Baba_Soyadi", "Ogr_Baba_Adi", "Ogr_Baba_Ev_Adresi", "Ogr_Baba_Ev_Telefon",
        "Ogr_Baba_Is_Adresi", "Ogr_Baba_Is_Telefon", "Ogr_Baba_Cep_Telefon", "Ogr_Anne_Soyadi", "Ogr_Anne_Adi",
        "Ogr_Anne_Ev_Adresi", "Ogr_Anne_Ev_Telefon", "Ogr_Anne_Is_Adresi", "Ogr_Anne_Is_Telefon",
        "Ogr_Anne_Cep_Telefon", "Ogr_Baba_Meslek", "Ogr_Anne_Meslek", "Ogr_Veli_Fax", "Ogr_Baba_Fax",
        "Ogr_Anne_Fax", "Ogr_Nufus_Uyrugu", "Ogr_Askerlik_Subesi", "Ogr_Veli_MernisNo", "Ogr_Baba_MernisNo",
        "Ogr_Anne_MernisNo", "Ogr_Adres_PostaKodu", "Ogr_Veli_EvAdres_PostaKodu", "Ogr_Veli_IsAdres_PostaKodu",
        "Ogr_Baba_EvAdres_PostaKodu", "Ogr_Baba_IsAdres_PostaKodu", "Ogr_Anne_EvAdres_PostaKodu",
        "Ogr_Anne_IsAdres_PostaKodu", "Ogr_CepTelefon", "Ogr_Veli_CepTelefon", "Ogr_Veli_Egitim_Durumu",
        "Ogr_Veli_Gelir_Duzeyi", "Ogr_Anne_Egitim_Durumu", "Ogr_Anne_Gelir_Duzeyi", "Ogr_Anne_EMail",
        "Ogr_Baba_Egitim_Durumu", "Ogr_Baba_Gelir_Duzeyi", "Ogr_Baba_EMail", "Ogr_MernisNo",
    };
}

struct Listeler {
    // First index is the list set, second the record kind: ana[1][5] is the kind 5 list of set 1.
    // A slot left unassigned is an empty list.
    std::array<std::array<QStringList, 6>, 2> ana;
    std::array<std::array<QStringList, 6>, 2> ek;
};

const Listeler& listeler()
{
    // A function-local static is initialised once, on first use, even when several threads call at
    // the same time.
    static const Listeler l = [] {
        Listeler x;
        x.ana[0][0] = {"N_Donem1_Not", "N_Donem2_Not", "N_Ders_Kesimi_Not", "N_Ders_Kesimi_Agirlik",
                       "N_Yilsonu_Not", "N_Yilsonu_Agirlik", "N_Tum_Notlar", "N_Tum_Agirlik", "N_Som1_Yazili",
                       "N_Som1_Sozlu", "N_Som1_Ortalama", "N_Som2_Yazili", "N_Som2_Sozlu", "N_Som2_Ortalama",
                       "N_Tum_Sonuc", "N_Som1_Son_Not", "N_Som2_Son_Not", "N_SS_Not", "N_SS_Puan",
                       "N_Som1_Aritmetik", "N_Som2_Aritmetik"};
        x.ana[0][1] = ogrenciKolonlari() + QStringList{"Ogr_Veli_Turu", "Ogr_Acil_Sehirici_Yakin_Adi",
                                                       "Ogr_Acil_Sehirici_Yakin_Adresi", "Ogr_Diploma_Puani"};
        x.ana[0][2] = {"YS_Som1_AgToplam", "YS_Som1_Agirlikli_Ort", "YS_Som2_AgToplam", "YS_Som2_Agirlikli_Ort",
                       "YS_Ders_Kesimi_AgToplam", "YS_Ders_Kesimi_Agirlikli_Ort", "YS_Yilsonu_AgToplam",
                       "YS_Yilsonu_Agirlikli_Ort", "YS_Som1_AB_AgToplam", "YS_Som1_AB_Agirlikli_Ort",
                       "YS_Som2_AB_AgToplam", "YS_Som2_AB_Agirlikli_Ort", "YS_Yilsonu_AB_AgToplam",
                       "YS_Yilsonu_AB_Agirlikli_Ort", "YS_Ders_Kesimi_AB_AgToplam",
                       "YS_Ders_Kesimi_AB_Agirlikli_Ort", "YS_Tum_Ortalama", "YS_Tum_AB_Ortalama",
                       "Ys_Tum_Agtoplam"};
        // N_Yilsonunotu stands here in first and in seventh place. A repeat means a second pass
        // over the column, so removing one would change the result.
        x.ana[1][0] = {"N_Yilsonunotu", "N_Som1_Yazili", "N_Som1_Sozlu", "N_Som1_Odev", "N_Som1_Kanaat",
                       "N_Som1_Ortalama", "N_Yilsonunotu", "N_Som2_Yazili", "N_Som2_Sozlu", "N_Som2_Odev",
                       "N_Som2_Kanaat", "N_Som2_Ortalama", "N_YP_Not", "N_YP_Yazili", "N_YP_Sozlu",
                       "N_YP_Odev", "N_YP_Kanaat"};
        x.ana[1][1] = ogrenciKolonlari() + QStringList{"Ogr_VeliTuru", "Ogr_Sehir_Ici_Isim", "Ogr_Sehir_Ici_Adres",
                                                       "Ogr_Sehir_Ici_Tel", "Ogr_Sehir_Disi_Isim",
                                                       "Ogr_Sehir_Disi_Adres", "Ogr_Sehir_Disi_Tel"};
        x.ana[1][2] = {"YS_Som1_Aritmetik_Ort", "YS_Som1_Agirlikli_Ort", "YS_Som2_Aritmetik_Ort",
                       "YS_Som2_Agirlikli_Ort", "YS_Aritmetik_Ort", "YS_Agirlikli_Ort"};
        x.ana[1][3] = {"YYS_Som1_Aritmetik_Ort", "YYS_Som1_Agirlikli_Ort", "YYS_Som2_Aritmetik_Ort",
                       "YYS_Som2_Agirlikli_Ort", "YYS_Aritmetik_Ort", "YYS_Agirlikli_Ort"};
        // Kind 4 gets no names in this set, as kinds 3 and 4 get none in set 0; asking for them
        // yields an empty list, not nullptr.
        x.ana[1][5] = {"ogr_diger_mernisno", "ogr_diger_adi", "ogr_diger_soyadi", "ogr_diger_yakinlik",
                       "ogr_diger_is_telefon", "ogr_diger_ev_telefon", "ogr_diger_cep_telefon", "ogr_diger_meslek",
                       "ogr_diger_is_adresi", "ogr_diger_is_adresi_postakodu", "ogr_diger_ev_adresi_postakodu",
                       "ogr_diger_fax", "ogr_diger_email", "ogr_diger_egitim_durumu", "ogr_diger_gelir_duzeyi"};
        // These names are also in ogrenciKolonlari, so they occur in both the main and the
        // additional list of kind 1; the other kinds have an empty additional list.
        const QStringList ek = {"Ogr_MernisNo", "Ogr_Nufus_Cilt", "Ogr_Anne_Adi", "Ogr_Nufus_Ana_Adi"};
        x.ek[0][1] = ek;
        x.ek[1][1] = ek;
        return x;
    }();
    return l;
}

}  // namespace

const QStringList* KorumaliAlanlar(int listeSeti, int tur)
{
    // Anything other than 0 counts as set 1, so -1 or 7 is accepted too.
    const int set = listeSeti == 0 ? 0 : 1;
    // The range test must come before the indexing, as operator[] of std::array does not check
    // bounds. Set 0 has a slot for kind 5, but the answer is nullptr instead of an empty list.
    if (tur < 0 || tur > 5 || (set == 0 && tur == 5)) return nullptr;
    return &listeler().ana[set][tur];
}

const QStringList* EkKorumaliAlanlar(int listeSeti, int tur)
{
    const int set = listeSeti == 0 ? 0 : 1;
    if (tur < 0 || tur > 5 || (set == 0 && tur == 5)) return nullptr;
    return &listeler().ek[set][tur];
}

}  // namespace cozucu
