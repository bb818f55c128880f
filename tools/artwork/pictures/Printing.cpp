/*
 * Rasterises SVG pictures with librsvg on cairo surfaces and encodes them as PNG or JPEG, or lays
 * them out as pages of a PDF. Draw turns a picture's markup into cairo drawing; OnWhite wraps it
 * for single images, while CardSheets also uses it straight on the page. For the sheets,
 * PrintImage gives each front and each series' back a surface that carries JPEG bytes, and Paste
 * scales that surface into a cell. The finished bytes reach the caller through Append, which cairo
 * and stb call as they produce output.
 */
#include "artwork/pictures/Printing.h"

#include <cairo-pdf.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <memory>
#include <span>

#include "common/BuildTools.h"

namespace artwork {
namespace {

using engine::Bytes;

// Lengths are in card units, tenths of a millimetre.
constexpr double kPointsPerUnit = 72.0 / 254.0;
constexpr double kPageWidth = 2100, kPageHeight = 2970;
constexpr double kCardWidth = 590, kCardHeight = 860;
constexpr int kColumns = 3, kRows = 3;
// The grid is centred: (2100 - 3 * 590) / 2 = 165 units at the left and (2970 - 3 * 860) / 2 = 195
// at the top. FinishPage's marks must fit into these margins.
constexpr double kLeft = (kPageWidth - kColumns * kCardWidth) / 2,
                 kTop = (kPageHeight - kRows * kCardHeight) / 2;
// 59 mm at 300 to the inch is 696.9 pixels and 86 mm is 1015.7, both rounded up.
constexpr int kPrintWidth = 697, kPrintHeight = 1016;  ///< A card's pixels at 300 to the inch.

using Surface = std::shared_ptr<cairo_surface_t>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// RGB24 keeps each pixel in 32 bits, so rows follow one another without padding. Jpeg relies on
// this when it reads the image as one run of width * height pixels.
Surface NewImage(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy};
}

// Has the signature of cairo's write callback, with the target Bytes passed as the closure. Output
// comes in several pieces, so each is added at the end.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int size) {
    static_cast<Bytes*>(bytes)->append(data, data + size);
    return CAIRO_STATUS_SUCCESS;
}

// The SVG is fitted into `area`, given in the canvas's current units, so its own size does not
// matter here. A failure to parse or to render ends in an exception with librsvg's message.
void Draw(cairo_t* canvas, const Picture& picture, const RsvgRectangle& area) {
    const std::string svg = picture.Svg();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (handle && rsvg_handle_render_document(handle.get(), canvas, &area, &error)) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

Surface OnWhite(const Picture& picture, int width, int height) {
    Surface image = NewImage(width, height);
    const Canvas canvas(cairo_create(image.get()), cairo_destroy);
    // A new RGB24 surface is black and has no alpha, so without this fill the transparent parts of
    // a picture would come out black.
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_paint(canvas.get());
    Draw(canvas.get(), picture, {0, 0, static_cast<double>(width), static_cast<double>(height)});
    // Cairo asks for a flush before its pixels are read directly, as Jpeg does.
    cairo_surface_flush(image.get());
    return image;
}

Bytes Jpeg(const Picture& picture, int width, int height) {
    constexpr int kQuality = 90;
    Surface image = OnWhite(picture, width, height);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.get()));
    std::vector<uint8_t> rgb;
    for (const uint32_t pixel : std::span(pixels, width * height)) {
        // A pixel is 0x00RRGGBB as a number, whatever the byte order: 0x00E3B341 gives E3, B3, 41,
        // the order that stb expects.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    Bytes jpeg;
    stbi_write_jpg_to_func(
        [](void* bytes, void* data, int size) { Append(bytes, static_cast<unsigned char*>(data), size); },
        &jpeg, width, height, 3, rgb.data(), kQuality);
    return jpeg;
}

/// An image that stands for a JPEG file: the PDF takes the file as it is and never looks at the pixels.
Surface PrintImage(const Picture& picture) {
    // The bytes live on the heap because the surface refers to them without a copy; the callback
    // below deletes them when the surface lets go. The key given here holds the label and the
    // markup, but neither the pixel size nor the quality.
    auto* jpeg = new Bytes(tools::Cached({"card at 300 dpi", picture.markup},
                                         [&] { return Jpeg(picture, kPrintWidth, kPrintHeight); }));
    // Nothing is drawn on this surface, but its size must equal the JPEG's, since Paste scales by
    // it.
    Surface image = NewImage(kPrintWidth, kPrintHeight);
    cairo_surface_set_mime_data(
        image.get(), CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(jpeg->data()), jpeg->size(),
        [](void* owned) { delete static_cast<Bytes*>(owned); }, jpeg);
    return image;
}

// Also accepts the column or row just past the grid, which FinishPage uses for the last cut:
// Cell(3, 0).x is 165 + 1770 = 1935.
RsvgRectangle Cell(int column, int row) {
    return {kLeft + column * kCardWidth, kTop + row * kCardHeight, kCardWidth, kCardHeight};
}

void Paste(cairo_t* page, const Surface& image, const RsvgRectangle& cell) {
    cairo_save(page);
    cairo_translate(page, cell.x, cell.y);
    // Brings the image's pixels to card units, 590 / 697 or about 0.85 of a unit to a pixel. It
    // comes after the translation, so the cell's position is not scaled along.
    cairo_scale(page, cell.width / kPrintWidth, cell.height / kPrintHeight);
    cairo_set_source_surface(page, image.get(), 0, 0);
    cairo_paint(page);
    cairo_restore(page);
}

void FinishPage(cairo_t* page) {
    constexpr double kGap = 20, kLength = 60;
    // Four edges bound three columns, hence <=. The upper marks run from y = 115 to 175 and so end
    // 20 units short of the cards at 195.
    for (int column = 0; column <= kColumns; ++column) {
        for (const double y : {kTop - kGap - kLength, kPageHeight - kTop + kGap}) {
            cairo_move_to(page, Cell(column, 0).x, y);
            cairo_rel_line_to(page, 0, kLength);
        }
    }
    for (int row = 0; row <= kRows; ++row) {
        for (const double x : {kLeft - kGap - kLength, kPageWidth - kLeft + kGap}) {
            cairo_move_to(page, x, Cell(0, row).y);
            cairo_rel_line_to(page, kLength, 0);
        }
    }
    cairo_set_source_rgb(page, 0, 0, 0);
    cairo_set_line_width(page, 1.5);
    cairo_stroke(page);
    // Ends the page; the canvas keeps its scale for the next one.
    cairo_show_page(page);
}

}  // namespace

Bytes ToPng(const Picture& picture) {
    Bytes png;
    const Surface image = OnWhite(picture, static_cast<int>(picture.width), static_cast<int>(picture.height));
    cairo_surface_write_to_png_stream(image.get(), Append, &png);
    return png;
}

Bytes ToJpeg(const Picture& picture) {
    return Jpeg(picture, static_cast<int>(picture.width), static_cast<int>(picture.height));
}

Bytes CardSheets(const GameTable& game, const Illustrator& illustrator) {
    const int count = static_cast<int>(game.cards.size());
    std::vector<Surface> fronts(count);
    // The vector has its full size beforehand, and each job fills only its own slot, so the jobs
    // need no lock.
    tools::ParallelFor(count,
                       [&](size_t i) { fronts[i] = PrintImage(illustrator.CardFront(game.cards[i])); });
    // One back serves all cards of a series, because the barcode is added separately on the page.
    std::map<std::string, Surface> backs;
    for (const Series& series : game.series) backs[series.id] = PrintImage(illustrator.CardBack(series));

    Bytes pdf;
    // `pdf` is declared before the document because cairo writes into it until the surface is
    // finished.
    const Surface document(cairo_pdf_surface_create_for_stream(Append, &pdf, kPageWidth * kPointsPerUnit,
                                                               kPageHeight * kPointsPerUnit),
                           cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(document.get(), CAIRO_PDF_METADATA_TITLE, "Orrery Knights");
    // A fixed date keeps the file the same from build to build.
    cairo_pdf_surface_set_metadata(document.get(), CAIRO_PDF_METADATA_CREATE_DATE, "2024-01-01T00:00:00Z");
    const Canvas canvas(cairo_create(document.get()), cairo_destroy);
    cairo_t* page = canvas.get();
    // From here on everything on the page is measured in card units; 2100 of them make 595.3
    // points.
    cairo_scale(page, kPointsPerUnit, kPointsPerUnit);

    for (int first = 0; first < count; first += kColumns * kRows) {
        // The last sheet may be partly filled: 20 cards give sheets of 9, 9 and 2.
        const int onSheet = std::min(kColumns * kRows, count - first);
        for (int i = 0; i < onSheet; ++i) Paste(page, fronts[first + i], Cell(i % kColumns, i / kColumns));
        FinishPage(page);
        for (int i = 0; i < onSheet; ++i) {
            const Card& card = game.cards[first + i];
            // The column is mirrored and the row kept, so a sheet turned over its long edge has
            // each back behind its front. Card 5 lies in column 2, row 1 in front and in column 0,
            // row 1 behind.
            const RsvgRectangle cell = Cell(kColumns - 1 - i % kColumns, i / kColumns);
            Paste(page, backs.at(card.series), cell);
            // Must follow the paste, as the label covers the logo on the shared back.
            Draw(page, illustrator.CardLabel(card.code), cell);
        }
        FinishPage(page);
    }
    // Finishing writes the rest of the PDF into `pdf`, so it has to precede both the status check
    // and the return.
    cairo_surface_finish(document.get());
    if (const cairo_status_t status = cairo_surface_status(document.get())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return pdf;
}

}  // namespace artwork
