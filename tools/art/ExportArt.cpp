// Turns the marked elements of one SVG sheet into PNG pictures; assets/README.md describes the marks.

#include <librsvg/rsvg.h>
#include <png.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/PictureDensity.h"

namespace {

namespace fs = std::filesystem;

using engine::Owned;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Holds a point, a size or a pivot, depending on the attribute it was read from.
struct Pair {
    double x = 0;
    double y = 0;
};

std::string readFile(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Takes the value from the nearest element upwards that has the attribute. If none has it, the
// climb ends at a null node, for which pugixml returns an empty attribute that tests false.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    return node.attribute(name);
}

// Gives nothing when the attribute is absent all the way up, but throws when it is present without
// two numbers. They are parted by white space: "12 8" is read, "12,8" is an error.
std::optional<Pair> inheritedPair(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attribute = inherited(node, name);
    if (!attribute) return std::nullopt;
    Pair pair;
    if (std::istringstream text(attribute.value()); text >> pair.x >> pair.y) return pair;
    throw std::runtime_error(std::string(name) + " needs two numbers");
}

// Without its transform the element is drawn in its own coordinates, the ones its anchor is given
// in, and without display an element hidden in the sheet still shows.
void dropLayout(pugi::xml_node node) {
    node.remove_attribute("transform");
    node.remove_attribute("display");
}

// Copies the groups around an element, without their other children, for the styles they hand down.
pugi::xml_node copyAncestors(pugi::xml_node element, pugi::xml_node root) {
    // The recursion goes up to the sheet's top level first, so the groups are then created from
    // the outermost inwards. An element directly under the svg needs none and gets the root
    // itself.
    const pugi::xml_node parent = element.parent();
    if (parent == element.root().child("svg")) return root;
    pugi::xml_node group = copyAncestors(parent, root).append_child("g");
    for (const pugi::xml_attribute attribute : parent.attributes()) group.append_copy(attribute);
    dropLayout(group);
    return group;
}

// A document that shows only the element, and keeps the rest of its sheet at hand for references.
std::string isolate(pugi::xml_node element, const RsvgRectangle& box) {
    const pugi::xml_node sheet = element.root().child("svg");
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    for (const pugi::xml_attribute attribute : sheet.attributes()) root.append_copy(attribute);
    // The sheet's own frame has to go, because the box given by the caller becomes the new
    // viewBox.
    for (const char* name : {"viewBox", "width", "height"}) root.remove_attribute(name);
    std::ostringstream viewBox;
    viewBox << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height;
    root.append_attribute("viewBox") = viewBox.str().c_str();
    // Pixel sizes are rounded, so their ratio can differ slightly from the box's: 15 x 10 at
    // density 1.5 becomes 23 x 15. With "none" the box still fills the whole picture instead of
    // leaving a strip empty.
    root.append_attribute("preserveAspectRatio") = "none";
    pugi::xml_node definitions = root.append_child("defs");
    // Inside defs the sheet is not drawn, yet its gradients, clips and shapes can still be found
    // by id.
    for (const pugi::xml_node child : sheet.children()) definitions.append_copy(child);
    dropLayout(copyAncestors(element, root).append_copy(element));
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

// Draws one element of a sheet. Every box gets a document of its own, built by load(), and
// tightSize() itself uses render() to look for pixels. The element is only a handle, so the
// document it belongs to must outlive this object.
class Drawing {
public:
    Drawing(pugi::xml_node element, fs::path base) : element(element), base(std::move(base)) {}

    Surface render(const RsvgRectangle& box, double density) const {
        const RsvgRectangle viewport{0, 0, std::round(box.width * density), std::round(box.height * density)};
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width),
                                                   static_cast<int>(viewport.height)));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        GError* error = nullptr;
        if (!rsvg_handle_render_document(load(box).get(), context.get(), &viewport, &error)) {
            throw std::runtime_error(error->message);
        }
        // Cairo must finish its pending drawing before the pixels are read directly.
        cairo_surface_flush(surface.get());
        return surface;
    }

    // The smallest even size that holds everything drawn, with the anchor at the pivot.
    Pair tightSize(Pair anchor, Pair pivot) const {
        // The geometry knows nothing of clips and blurs, so it only says where to look for pixels.
        constexpr double margin = 32;
        constexpr RsvgRectangle screen{0, 0, 768, 1024};
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(load(screen).get(), nullptr, &screen, &ink, nullptr, nullptr);
        // Whole numbers at density 1 make each pixel one unit of the sheet: pixel (x, y) covers
        // the square that begins at (area.x + x, area.y + y). The loops below rely on this.
        const RsvgRectangle area{std::floor(ink.x) - margin, std::floor(ink.y) - margin,
                                 std::ceil(ink.width) + 2 * margin, std::ceil(ink.height) + 2 * margin};
        const Surface surface = render(area, 1);
        const auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        // The full size needed for the anchor's side of the picture to reach a pixel. With a
        // quarter of the picture before the anchor, a pixel at -10.5 needs 11.5 / 0.25 = 46, and
        // one at +10.5 needs 11.5 / 0.75, about 15.3. A side with no share cannot grow, so it asks
        // for nothing.
        const auto needed = [](double offset, double shareBefore) {
            const double share = offset < 0 ? shareBefore : 1 - shareBefore;
            return share > 0 ? (std::abs(offset) + 1) / share : 0;
        };
        Pair size{2, 2};
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                // Zero means fully transparent. The pointer has to advance for these pixels too;
                // it can run on from row to row because rows of four-byte pixels have no padding.
                if (*pixel++ == 0) continue;
                size.x = std::max(size.x, needed(area.x + x + 0.5 - anchor.x, pivot.x));
                // The pivot counts from the bottom while y grows downwards, hence the reversed
                // share.
                size.y = std::max(size.y, needed(area.y + y + 0.5 - anchor.y, 1 - pivot.y));
            }
        }
        // Rounds up to even numbers, 46.3 to 48 for instance. An element without any ink keeps the
        // initial 2 x 2.
        return {2 * std::ceil(size.x / 2), 2 * std::ceil(size.y / 2)};
    }

private:
    Owned<RsvgHandle, g_object_unref> load(const RsvgRectangle& box) const {
        const std::string text = isolate(element, box);
        // The stream reads straight from the text without copying it, so the text must live until
        // the handle has been loaded, which the synchronous call below completes.
        const Owned<GInputStream, g_object_unref> stream(
            g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr));
        // Gives the renderer the place from which relative references are resolved. Only its
        // folder matters; no file of this name is written.
        const Owned<GFile, g_object_unref> file(g_file_new_for_path(base.c_str()));
        GError* error = nullptr;
        Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_stream_sync(
            stream.get(), file.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
        if (!handle) throw std::runtime_error(error->message);
        return handle;
    }

    pugi::xml_node element;
    fs::path base;
};

// Writes the surface as 8-bit RGBA with straight alpha, whereas Cairo keeps its colours multiplied
// by alpha.
void writePng(const fs::path& file, cairo_surface_t* surface, double density) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const Owned<std::FILE, std::fclose> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write " + file.string());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out.get());
    // Flat colours pack well unfiltered, and unfiltered rows load fastest.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // PNG stores the resolution as whole pixels per metre, so the density is converted and
    // rounded.
    const auto perMetre = static_cast<png_uint_32>(std::lround(density * engine::pointsPerMetre));
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);

    const auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<png_byte> row;
    for (int y = 0; y < height; ++y) {
        row.clear();
        for (int x = 0; x < width; ++x, ++pixel) {
            const std::uint32_t alpha = *pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                // Divides alpha back out, rounding to the nearest: a channel of 64 at alpha 128
                // gives (64 * 255 + 64) / 128 = 128. Fully transparent pixels become zero, which
                // also avoids dividing by zero.
                row.push_back(alpha == 0 ? 0 : ((*pixel >> shift & 255) * 255 + alpha / 2) / alpha);
            }
            row.push_back(alpha);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

void exportPicture(pugi::xml_node element, const fs::path& base, const fs::path& folder) {
    const Drawing drawing(element, base);
    const Pair anchor = inheritedPair(element, "data-anchor").value_or(Pair{});
    // The pivot is the anchor's place in the picture, as shares from the left and from the bottom;
    // the default is the centre.
    const Pair pivot = inheritedPair(element, "data-pivot").value_or(Pair{0.5, 0.5});
    const std::optional<Pair> givenSize = inheritedPair(element, "data-size");
    const Pair size = givenSize ? *givenSize : drawing.tightSize(anchor, pivot);
    const double density = inherited(element, "data-density").as_double(2);
    // The box is laid around the anchor. With anchor (100, 200), pivot (0.5, 0.25) and size 40 x
    // 80 its top left corner is (80, 140), which leaves the anchor 20 above the bottom edge.
    const Surface surface = drawing.render(
        {anchor.x - pivot.x * size.x, anchor.y - (1 - pivot.y) * size.y, size.x, size.y}, density);

    std::istringstream names(element.attribute("data-export").value());
    // One rendering can be saved under several names, as in "a; b"; the space before a name is
    // skipped.
    for (std::string name; std::getline(names >> std::ws, name, ';');) {
        writePng(folder / (name + ".png"), surface.get(), density);
    }
}

// Matches paths such as ../common/shapes.svg, with the folder as group 1 and the file as group 2.
const std::regex siblingReference(R"(\.\./([\w-]+)/([\w.-]+))");

// The renderer opens no file above the folder of the one that names it, and looks for a borrowed shape's
// own "#id" in the borrower. So it works on copies that lie side by side and name each other in full.
class FlatCopies {
public:
    explicit FlatCopies(const std::set<fs::path>& sources) {
        fs::create_directories(folder);
        for (const fs::path& source : sources) {
            const std::regex ownReference(R"((href="|url\()#)");
            // The closing quote belongs to the group, so "$1" puts it back. Paths with a slash do
            // not match and are left to renamed().
            const std::regex ownFolderImport(R"(@import "([\w.]+"))");
            std::string text =
                std::regex_replace(readFile(source), ownFolderImport, "@import \"" + prefix(source) + "$1");
            // In teeth/gum.svg, "#a" becomes "teeth-gum.svg#a". The two-digit "$01" keeps a file
            // name that starts with a digit from being read as part of the group number.
            text = std::regex_replace(text, ownReference, "$01" + copyOf(source).filename().string() + "#");
            std::ofstream(copyOf(source)) << renamed(text);
        }
    }
    // The destructor deletes the folder, so a second owner would lose its files when the first one
    // went.
    FlatCopies(const FlatCopies&) = delete;
    FlatCopies& operator=(const FlatCopies&) = delete;
    ~FlatCopies() {
        // With an error code the removal does not throw, which a destructor must not do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path copyOf(const fs::path& source) const {
        return folder / (prefix(source) + source.filename().string());
    }
    // Must join folder and file with the same hyphen as prefix(), or references would miss the
    // copies.
    static std::string renamed(const std::string& text) {
        return std::regex_replace(text, siblingReference, "$1-$2");
    }

private:
    static std::string prefix(const fs::path& source) {
        return source.parent_path().filename().string() + "-";
    }

    fs::path folder = fs::temp_directory_path() / ("export_art-" + std::to_string(getpid()));
};

void exportSheet(const fs::path& sheet, const std::set<fs::path>& sources, const fs::path& folder) {
    // Has to stay alive until the last picture is drawn, since the renderer opens these files
    // while loading.
    const FlatCopies copies(sources);
    const fs::path base = copies.copyOf(sheet).replace_filename("picture.svg");
    // The sheet's own "#id" references stay as they are, because isolate() carries the whole sheet
    // along in each document.
    const std::string text = FlatCopies::renamed(readFile(sheet));
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed) {
        throw std::runtime_error(std::string(parsed.description()) + " near byte " +
                                 std::to_string(parsed.offset));
    }
    fs::create_directories(folder);
    for (const pugi::xpath_node& marked : document.select_nodes("//*[@data-export]")) {
        exportPicture(marked.node(), base, folder);
    }
}

// A reference that leads nowhere would be drawn as nothing; reading them all makes it an error instead.
void collectSources(const fs::path& file, std::set<fs::path>& sources) {
    // A file already seen ends the walk here, so sheets that refer to each other do not recurse
    // for ever.
    if (!sources.insert(file).second) return;
    const std::string text = readFile(file);
    for (std::sregex_iterator match(text.begin(), text.end(), siblingReference), end; match != end; ++match) {
        // From /art/teeth/gum.svg, ../common/x.svg leads to /art/common/x.svg. The starting path
        // must be absolute and normalised, so that one file does not enter the set under two
        // spellings.
        collectSources(file.parent_path().parent_path() / match->str(1) / match->str(2), sources);
    }
}

// Writes a make rule that lists every source of the stamp, with spaces in paths escaped by a
// backslash.
void writeDependencies(const fs::path& stamp, const std::set<fs::path>& sources) {
    const auto escaped = [](const fs::path& path) {
        return std::regex_replace(path.string(), std::regex(" "), "\\ ");
    };
    std::ofstream rule(stamp.string() + ".d");
    rule << escaped(stamp) << ':';
    for (const fs::path& source : sources) rule << ' ' << escaped(source);
    rule << '\n';
    // The stamp comes last, after the pictures and the rule, so a run that throws earlier does not
    // renew it.
    std::ofstream(stamp) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: export_art SHEET.svg OUTPUT_FOLDER [STAMP]\n";
        return 2;
    }
    try {
        const fs::path sheet = fs::absolute(argv[1]).lexically_normal();
        std::set<fs::path> sources;
        // Runs before any drawing, so a reference to a file that cannot be read stops the export
        // before a picture is written.
        collectSources(sheet, sources);
        exportSheet(sheet, sources, argv[2]);
        if (argc == 4) writeDependencies(argv[3], sources);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
