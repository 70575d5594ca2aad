#pragma once
// The shared values of one run of the program: where it works, on which
// institution, school year and archive mode, the year's settings, who is
// signed in with which rights, and the results shared dialogs hand back.
//
// One instance for the process (oturum()); screens read the values directly.
// The database handles and their open flags live with the routines that open
// and close them (VeriDosyalari.h).

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

namespace core {

struct Oturum {
    // Installation and folders
    QString ProgramKlasoru;        // data root, no trailing separator
    QString WindowsSistemKlasoru;  // folder of the report-margin file
    QString FotografKlasoru;       // photo folder of the institution, year and mode

    // Institution, year and archive mode
    int32_t KurumKodu = 0;
    QString KurumAdi;
    QString OgretimYili;  // "yyyy-yyyy"
    QString ArsivTuru;    // "N" normal, "A" departed students

    // The year's settings (row of SabitBilgiler for OgretimYili)
    QString OkulIsmi;
    QString Sehir;
    QString Ilce;
    QString OkulMuduru;
    QString MudurYardimcisi;
    QString MaxKalisYili;  // held as text
    bool TamGun = false;
    QString ResmiBaslik1, ResmiBaslik2, ResmiBaslik3, ResmiBaslik4;

    // User and rights: menu-node key -> "1" granted / "0" refused; a key the
    // user has no row for is absent.
    QString KullaniciAdi;
    QHash<QString, QString> OkumaYetkileri;
    QHash<QString, QString> YazmaYetkileri;
    QString AktifMenuKodu;
    bool OkumaYetkisi = false;
    bool YazmaYetkisi = false;

    QString SqlMetni;  // scratch

    // Name tables, index 1..12 and 1..7 (index 0 unused); 1 = Sunday.
    std::array<QString, 13> AyAdlari;
    std::array<QString, 8> GunAdlari;

    // Student picker
    int32_t SecilenKonaklikNo = 0;
    int32_t SecilenOkulNo = 0;
    QString SecilenAdi, SecilenSoyadi;
    QString SecimSonucu;  // "Tamam" / "İptal"
    int16_t OgrSecimTuru = 0;
    std::array<QString, 5> OgrSecimBaslangic;  // index 1..4
    bool SadeceOdasizlar = false;

    // Approval blocks, index 1..6; each block three lines of 30 characters.
    std::array<bool, 7> OnaySecili{};
    std::array<std::array<QString, 3>, 7> OnayBloklari;
    bool OnayOrtala = false;

    // Placement look-up (OgrenciYeriOku)
    int32_t YukluKonaklikNo = 0;
    int32_t YukluNumara = 0;
    QString YukluAdi, YukluSoyadi, YukluAdiSoyadi, YukluSinif;
    QString YukluBina, YukluKat, YukluOda, YukluYatak, YukluDolap;

    // Report margins in millimetres
    int32_t RaporSolBosluk = 0, RaporUstBosluk = 0, RaporSagBosluk = 0, RaporAltBosluk = 0;

    // Grid cell being edited
    int32_t HucreEskiRenk = 0;
    QString HucreEskiMetin;

    QString SonNobetZamani;  // time text of the last duty-slot look-up
    int GenelSayac = 0;      // scratch

    // Clears the year's settings values (a year without a settings row must
    // not keep the values of the year read before).
    void yilAyarlariniTemizle();
    // Fills the month and weekday name tables.
    void adTablolariniDoldur();
    // Clears the placement look-up values.
    void yukluDegerleriTemizle();
};

// The one instance of the process.
Oturum& oturum();

// Folder of the institution's data: <ProgramKlasoru>/<KurumKodu>/Data
QString KurumVeriKlasoru();
// Folder of the current year: <ProgramKlasoru>/<KurumKodu>/Data/<OgretimYili>
QString YilKlasoru();
QString YilKlasoru(const QString& ogretimYili);

}  // namespace core
