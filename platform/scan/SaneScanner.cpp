/*
 * Reads a picture from a scanner through the SANE library. acquire() opens the device, lets
 * setUp() choose mode, resolution and area, and has scan() read frames until the backend marks the
 * last one; toImage() then makes one QImage of them. cancel() is built to be called from another
 * thread while acquire() runs: it sets cancelled_, which scan() checks, and cancels the open
 * handle, which lock_ guards.
 */
#include "platform/scan/SaneScanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

namespace scan {

namespace {

// The library is initialised once per process and left at its end.
struct SaneLibrary {
    SANE_Status status = SANE_STATUS_INVAL;
    SaneLibrary()
    {
        SANE_Int version = 0;
        status = sane_init(&version, nullptr);
    }
    // sane_exit() is paired with a successful sane_init() only.
    ~SaneLibrary()
    {
        if (status == SANE_STATUS_GOOD) sane_exit();
    }
};

// The static is built on the first call, once even if several threads arrive together. A failed
// start is remembered and not tried again.
bool saneReady()
{
    static SaneLibrary library;
    return library.status == SANE_STATUS_GOOD;
}

QString text(SANE_String_Const s) { return s ? QString::fromUtf8(s) : QString(); }

// One frame as the backend delivered it.
struct Frame {
    SANE_Parameters p{};
    QByteArray data;
    // A backend that does not know the height beforehand reports -1 lines; the height then follows
    // from the data: 25000 bytes at 2500 a line make 10 lines. The division drops an incomplete
    // last line.
    int lines() const
    {
        if (p.lines > 0) return p.lines;
        return p.bytes_per_line > 0 ? int(data.size() / p.bytes_per_line) : 0;
    }
};

// The 8-bit value of sample i of a line (depth 1, 8 or 16).
int sample(const uchar* line, int i, int depth)
{
    // Depth 1 packs eight samples into a byte, highest bit first: sample 10 is in byte 1 under the
    // mask 0x80 >> 2 = 0x20.
    if (depth == 8) return line[i];
    if (depth == 16) {
        quint16 v;
        std::memcpy(&v, line + 2 * i, 2);  // host byte order
        // Keeps the high byte: 0xABCD becomes 0xAB.
        return v >> 8;
    }
    // Line art: a set bit is black.
    return (line[i / 8] & (0x80 >> (i % 8))) ? 0 : 255;
}

// Gives a null image for a layout it does not handle, which scan() reports as Failed. One grey or
// RGB frame holds the whole picture; otherwise a frame for each of the three colours is required.
QImage toImage(const QList<Frame>& frames)
{
    if (frames.isEmpty()) return {};
    const SANE_Parameters& p0 = frames.first().p;
    const int w = p0.pixels_per_line;
    int h = frames.first().lines();
    // The shortest frame sets the height, so that each row of the picture has a line in all the
    // frames.
    for (const Frame& f : frames) h = std::min(h, f.lines());
    if (w <= 0 || h <= 0) return {};
    const int depth = p0.depth;
    if (depth != 1 && depth != 8 && depth != 16) return {};
    QImage img(w, h, QImage::Format_RGB32);
    if (frames.size() == 1 && (p0.format == SANE_FRAME_GRAY || p0.format == SANE_FRAME_RGB)) {
        const bool rgb = p0.format == SANE_FRAME_RGB;
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by bytes_per_line rather than by the width, as a backend may pad
            // its lines.
            const uchar* line = reinterpret_cast<const uchar*>(frames.first().data.constData()) + qsizetype(y) * p0.bytes_per_line;
            QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // The colours are interleaved: pixel 2 takes samples 6, 7 and 8.
                if (rgb) out[x] = qRgb(sample(line, 3 * x, depth), sample(line, 3 * x + 1, depth), sample(line, 3 * x + 2, depth));
                else {
                    const int g = sample(line, x, depth);
                    out[x] = qRgb(g, g, g);
                }
            }
        }
        return img;
    }
    // Three separate frames (red, green, blue), in any order.
    const Frame* channel[3] = {nullptr, nullptr, nullptr};
    for (const Frame& f : frames) {
        if (f.p.format == SANE_FRAME_RED) channel[0] = &f;
        else if (f.p.format == SANE_FRAME_GREEN) channel[1] = &f;
        else if (f.p.format == SANE_FRAME_BLUE) channel[2] = &f;
    }
    if (!channel[0] || !channel[1] || !channel[2]) return {};
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Each channel is stepped by its own bytes_per_line, while width and depth come from the
        // first frame.
        const uchar* l[3];
        for (int c = 0; c < 3; ++c)
            l[c] = reinterpret_cast<const uchar*>(channel[c]->data.constData()) + qsizetype(y) * channel[c]->p.bytes_per_line;
        for (int x = 0; x < w; ++x) out[x] = qRgb(sample(l[0], x, depth), sample(l[1], x, depth), sample(l[2], x, depth));
    }
    return img;
}

class SaneScanner final : public Scanner {
public:
    explicit SaneScanner(const SaneOptions& o) : options_(o) {}

    // An empty list also stands for a library that did not start or a query that failed. SANE owns
    // the returned array, which ends with a null pointer, so the texts are copied out.
    QList<Device> devices() override
    {
        QList<Device> out;
        if (!saneReady()) return out;
        const SANE_Device** list = nullptr;
        if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list) return out;
        for (int i = 0; list[i]; ++i)
            out.append({text(list[i]->name), text(list[i]->vendor), text(list[i]->model), text(list[i]->type)});
        return out;
    }

    void selectDevice(const QString& name) override { selected_ = name; }
    QString selectedDevice() const override { return selected_; }

    // Blocks until the scan has ended, failed or been cancelled. With no device selected it takes
    // the first one found.
    Acquired acquire() override
    {
        // A cancel() made before this point has no effect on the new scan.
        cancelled_ = false;
        if (!saneReady()) return {StartFailed, {}, QStringLiteral("SANE could not be initialised")};
        QString name = selected_;
        if (name.isEmpty()) {
            const QList<Device> all = devices();
            if (all.isEmpty()) return {StartFailed, {}, QStringLiteral("no scanner found")};
            name = all.first().name;
        }
        SANE_Handle h = nullptr;
        const SANE_Status opened = sane_open(name.toUtf8().constData(), &h);
        if (opened != SANE_STATUS_GOOD || !h) return {StartFailed, {}, text(sane_strstatus(opened))};
        {
            // From here on cancel() can reach the device.
            std::lock_guard<std::mutex> g(lock_);
            handle_ = h;
        }
        setUp(h);
        Acquired result = scan(h);
        {
            // The handle is withdrawn before it is closed. cancel() holds lock_ while it uses the
            // handle, so it cannot meet one that sane_close() has already released.
            std::lock_guard<std::mutex> g(lock_);
            handle_ = nullptr;
        }
        // SANE expects sane_cancel() after a completed scan too, not just after an interrupted
        // one.
        sane_cancel(h);
        sane_close(h);
        return result;
    }

    void cancel() override
    {
        // Set before the lock is taken, so that scan() stops at its next check even if acquire()
        // has not stored the handle yet.
        cancelled_ = true;
        std::lock_guard<std::mutex> g(lock_);
        if (handle_) sane_cancel(handle_);
    }

private:
    // Colour, the resolution and the area asked for, where the device offers them.
    void setUp(SANE_Handle h)
    {
        // Option 0 holds the number of options, itself included, so the loops run from 1 to count
        // - 1.
        SANE_Int count = 0;
        if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return;
        for (SANE_Int i = 1; i < count; ++i) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
            if (!d || !d->name || !SANE_OPTION_IS_ACTIVE(d->cap) || !SANE_OPTION_IS_SETTABLE(d->cap)) continue;
            const QByteArray n(d->name);
            if (n == SANE_NAME_SCAN_MODE) setMode(h, i, d);
            else if (n == SANE_NAME_SCAN_RESOLUTION) setNumber(h, i, d, options_.dpi);
        }
        // An empty area leaves the device's own scan area in force.
        if (options_.areaMm.isEmpty()) return;
        const std::pair<const char*, double> area[] = {
            {SANE_NAME_SCAN_TL_X, options_.areaMm.left()},
            {SANE_NAME_SCAN_TL_Y, options_.areaMm.top()},
            {SANE_NAME_SCAN_BR_X, options_.areaMm.right()},
            {SANE_NAME_SCAN_BR_Y, options_.areaMm.bottom()},
        };
        // Options can change with the mode: look them up afresh.
        sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr);
        for (SANE_Int i = 1; i < count; ++i) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
            if (!d || !d->name || !SANE_OPTION_IS_SETTABLE(d->cap)) continue;
            for (const auto& [name, value] : area)
                if (std::strcmp(d->name, name) == 0) setNumber(h, i, d, value);
        }
    }

    static void setMode(SANE_Handle h, SANE_Int i, const SANE_Option_Descriptor* d)
    {
        if (d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return;
        // Takes the first offered mode with "colo" in its name, in either case, so a backend's
        // "24bit Color" is accepted too. If none matches, the mode is left alone.
        for (const SANE_String_Const* s = d->constraint.string_list; s && *s; ++s) {
            const QString v = QString::fromUtf8(*s);
            if (v.compare(QLatin1String(SANE_VALUE_SCAN_MODE_COLOR), Qt::CaseInsensitive) == 0
                || v.contains(QLatin1String("colo"), Qt::CaseInsensitive)) {
                QByteArray value(*s);
                // SANE reads a string option from a buffer of the declared size with a closing
                // null byte, so a shorter name is padded with zeros.
                value.resize(std::max<qsizetype>(value.size() + 1, d->size), '\0');
                sane_control_option(h, i, SANE_ACTION_SET_VALUE, value.data(), nullptr);
                return;
            }
        }
    }

    static void setNumber(SANE_Handle h, SANE_Int i, const SANE_Option_Descriptor* d, double wanted)
    {
        // An option that holds several words has a larger size and is passed over, because just
        // one word is written below.
        if ((d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) || d->size != SANE_Int(sizeof(SANE_Word))) return;
        const bool fixed = d->type == SANE_TYPE_FIXED;
        const auto toWord = [fixed](double v) { return fixed ? SANE_FIX(v) : SANE_Word(std::lround(v)); };
        const auto fromWord = [fixed](SANE_Word w) { return fixed ? SANE_UNFIX(w) : double(w); };
        SANE_Word value = toWord(wanted);
        if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range) {
            const SANE_Range* r = d->constraint.range;
            value = std::clamp(value, r->min, r->max);
            // Rounds down to the device's step: with min 50 and quant 25, a wish of 110 becomes 50
            // + 60 / 25 * 25 = 100.
            if (r->quant > 0) value = r->min + (value - r->min) / r->quant * r->quant;
        } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list) {
            // The first word is the count; take the offered value nearest to the wish.
            const SANE_Word* list = d->constraint.word_list;
            if (list[0] <= 0) return;
            // With the list {3, 75, 150, 300} and a wish of 200, 75 gives way to 150, which is 50
            // away, and 300, 100 away, does not replace it. On a tie the earlier entry stays.
            value = list[1];
            for (SANE_Word k = 2; k <= list[0]; ++k)
                if (std::abs(fromWord(list[k]) - wanted) < std::abs(fromWord(value) - wanted)) value = list[k];
        }
        sane_control_option(h, i, SANE_ACTION_SET_VALUE, &value, nullptr);
    }

    // Each sane_start() begins one frame, so a device that delivers the colours separately goes
    // round this loop three times.
    Acquired scan(SANE_Handle h)
    {
        QList<Frame> frames;
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        for (;;) {
            if (cancelled_) return {Cancelled, {}, {}};
            SANE_Status s = sane_start(h);
            if (s != SANE_STATUS_GOOD) return {s == SANE_STATUS_CANCELLED ? Cancelled : Failed, {}, text(sane_strstatus(s))};
            Frame f;
            s = sane_get_parameters(h, &f.p);
            if (s != SANE_STATUS_GOOD) return {Failed, {}, text(sane_strstatus(s))};
            // This only reserves memory; with an unknown height the data grows as it arrives.
            if (f.p.lines > 0 && f.p.bytes_per_line > 0) f.data.reserve(qsizetype(f.p.lines) * f.p.bytes_per_line);
            for (;;) {
                SANE_Int n = 0;
                s = sane_read(h, reinterpret_cast<SANE_Byte*>(chunk.data()), SANE_Int(chunk.size()), &n);
                if (s == SANE_STATUS_EOF) break;
                if (s != SANE_STATUS_GOOD)
                    return {s == SANE_STATUS_CANCELLED || cancelled_ ? Cancelled : Failed, {}, text(sane_strstatus(s))};
                // A read may deliver less than the chunk holds; n tells how many bytes are valid.
                f.data.append(chunk.constData(), n);
            }
            // Taken out first, because f is moved from on the next line.
            const bool last = f.p.last_frame;
            frames.append(std::move(f));
            if (last) break;
        }
        // The last frame can still end normally after a cancel(); its picture is then dropped.
        if (cancelled_) return {Cancelled, {}, {}};
        QImage img = toImage(frames);
        if (img.isNull()) return {Failed, {}, QStringLiteral("unsupported picture format")};
        if (options_.dpi > 0) {
            // QImage wants dots per metre: 300 dpi is 300 / 0.0254, rounded to 11811.
            const int perMetre = int(std::lround(options_.dpi / 0.0254));
            img.setDotsPerMeterX(perMetre);
            img.setDotsPerMeterY(perMetre);
        }
        return {Ok, img, {}};
    }

    SaneOptions options_;
    QString selected_;
    // Atomic because cancel() writes it without holding lock_.
    std::atomic<bool> cancelled_{false};
    std::mutex lock_;
    // Set only while acquire() has the device open; written and read under lock_.
    SANE_Handle handle_ = nullptr;
};

}  // namespace

std::unique_ptr<Scanner> makeSaneScanner(const SaneOptions& options) { return std::make_unique<SaneScanner>(options); }

std::unique_ptr<Scanner> makeSaneScanner() { return makeSaneScanner(SaneOptions{}); }

}  // namespace scan
