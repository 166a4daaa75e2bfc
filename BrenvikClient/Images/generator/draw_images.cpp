// Draws the program's compiled-in images into a folder: icons of the Tango theme (public domain,
// Debian package tango-icon-theme) where one fits, the others drawn here.
// Usage: brenvik_draw_images <output folder> [<Tango scalable folder>]
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>
#include <map>

namespace
{

// main replaces this folder from its second argument before drawing anything. tango() reads it on
// every call.
QString tango_dir = QStringLiteral("/usr/share/icons/Tango/scalable");

// Maps an image name to a theme file below tango_dir, without ".svg". Several names share one
// file. A name listed here takes the theme's icon when that file loads, and otherwise falls back
// to its drawing.
const std::map<QString, QString> tango_icons = {
    {"help", "apps/help-browser"},
    {"arrow_left", "actions/go-previous"},
    {"arrow_right", "actions/go-next"},
    {"back", "actions/go-previous"},
    {"forward", "actions/go-next"},
    {"clear", "actions/edit-clear"},
    {"copy", "actions/edit-copy"},
    {"open", "actions/document-open"},
    {"save", "actions/document-save"},
    {"gear", "categories/preferences-system"},
    {"options", "categories/preferences-system"},
    {"update", "apps/system-software-update"},
    {"export_to_xls", "mimetypes/x-office-spreadsheet"},
    {"chart", "mimetypes/x-office-presentation"},
    {"event", "mimetypes/x-office-calendar"},
    {"nation", "apps/internet-web-browser"},
    {"place", "actions/go-home"},
    {"athlete", "apps/system-users"},
    {"vs_fail", "status/dialog-error"},
    {"vs_information", "status/dialog-information"},
    {"vs_warning", "status/dialog-warning"},
    {"vs_gear", "emblems/emblem-system"},
    {"vs_double_gear", "categories/applications-system"},
    {"statistics", "mimetypes/x-office-spreadsheet"},
};

// A fully transparent canvas, so every pixel a drawing leaves alone stays see-through in the PNG.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage tango(const QString& name, int size)
{
    QImageReader reader(tango_dir + "/" + name + ".svg");
    // The size is set before reading, so the SVG is rendered at the target size rather than scaled
    // afterwards.
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    // A missing or unreadable file gives a null image, which callers treat as the signal to draw
    // instead. A loaded icon is converted to the same format as blank.
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

// A biathlon target: black disc with white rings.
void draw_target(QPainter& painter, const QRectF& box)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(box);
    // The pen is a sixteenth of the box width, and at least 1. For example, a 30-pixel box gives
    // 1.875.
    painter.setPen(QPen(Qt::white, qMax(1.0, box.width() / 16)));
    painter.setBrush(Qt::NoBrush);
    for (double part : {0.3, 0.6})
    {
        // Each ring is inset by part × width / 2 on every side. In a 30-pixel box, 0.3 gives 4.5
        // and a ring 21 pixels across, and 0.6 gives 9 and a ring 12 across.
        const double inset = box.width() * part / 2;
        painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
}

void draw_text_badge(QPainter& painter, const QRect& box, const QString& text, const QColor& fill)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(150), 1));
    painter.setBrush(fill);
    // The half-pixel inset puts the 1-pixel border on pixel centres, so it is not clipped at the
    // image edge.
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Text of one or two characters gets 60 % of the box height and longer text gets 50 %, never
    // below 6, in integer pixels. For example, "IN" on a 16-pixel badge is 9 pixels high, and on a
    // 32-pixel badge 19.
    font.setPixelSize(qMax(6, box.height() * (text.size() > 2 ? 5 : 6) / 10));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

void draw_person(QPainter& painter, const QRectF& box, const QColor& colour, bool skirt)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double w = box.width();
    // All proportions follow the width. The head, 0.3 w wide at 0.35 w, is centred, and the box
    // height only sets where the body ends.
    painter.drawEllipse(QRectF(box.left() + w * 0.35, box.top() + w * 0.05, w * 0.3, w * 0.3));
    QPainterPath body;
    const double top = box.top() + w * 0.4;
    // The skirt is a triangle from the neck point to two lower corners, filled as a closed shape.
    // Without a skirt the body is a rounded bar 0.4 w wide.
    if (skirt)
    {
        body.moveTo(box.left() + w * 0.5, top);
        body.lineTo(box.left() + w * 0.8, box.bottom() - w * 0.05);
        body.lineTo(box.left() + w * 0.2, box.bottom() - w * 0.05);
    }
    else
        body.addRoundedRect(QRectF(box.left() + w * 0.3, top, w * 0.4, box.bottom() - top - w * 0.05), 3, 3);
    painter.drawPath(body);
}

void draw_radio(QPainter& painter, int size, bool checked)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The radio circle sits in the lower right corner, from 0.6 to 0.98 of the size, over the
    // person or flag drawn before it. At 32 pixels it spans 19.2 to 31.36.
    const QRectF circle(size * 0.6, size * 0.6, size * 0.38, size * 0.38);
    painter.setPen(QPen(QColor(80, 80, 80), 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    if (checked)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 120, 40));
        // The checked dot is inset by 0.08 × size on each side. At 32 pixels the inset is 2.56 and
        // the dot is about 7 pixels across.
        painter.drawEllipse(circle.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08));
    }
}

void draw_flag(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The pole width uses integer division, so it is size / 12 rounded down and at least 1. A
    // 16-pixel flag gets 1 and a 48-pixel flag gets 4.
    painter.setPen(QPen(QColor(90, 60, 30), qMax(1, size / 12)));
    painter.drawLine(QPointF(size * 0.2, size * 0.1), QPointF(size * 0.2, size * 0.95));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(204, 0, 0));
    painter.drawRect(QRectF(size * 0.23, size * 0.12, size * 0.65, size * 0.22));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(size * 0.23, size * 0.34, size * 0.65, size * 0.2));
}

void draw_details(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The magnifier lens sits in the lower right corner. Its handle starts 0.04 × size inside the
    // lens's bounding corner so that it meets the outline, and it runs to the image corner.
    const QRectF lens(size * 0.5, size * 0.5, size * 0.32, size * 0.32);
    painter.setPen(QPen(QColor(60, 60, 60), qMax(1.5, size / 14.0)));
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(lens);
    painter.drawLine(lens.bottomRight() - QPointF(size * 0.04, size * 0.04),
                     QPointF(size * 0.98, size * 0.98));
}

// Two bars in the lower right corner, blue and orange as the two athletes of Tango's users icon.
void draw_bars(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, qMax(1.0, size / 24.0)));
    // The bars start at 0.6 and 0.8 of the size, and at 0.17 wide the second ends at 0.97. Their
    // heights grow up from the same bottom line. The white outline separates them from the picture
    // underneath.
    const double width = size * 0.17;
    const double bottom = size * 0.97;
    const struct
    {
        double left;
        double height;
        QColor colour;
    } bars[] = {{0.6, 0.3, QColor(52, 101, 164)}, {0.8, 0.5, QColor(206, 92, 0)}};
    for (const auto& bar : bars)
    {
        painter.setBrush(bar.colour);
        painter.drawRect(QRectF(size * bar.left, bottom - size * bar.height, width, size * bar.height));
    }
}

// A letter on a round blue button in a white ring, in the manner of Tango's help icon.
void draw_round_button(QPainter& painter, int size, const QString& letter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(QRectF(size * 0.16, size * 0.8, size * 0.68, size * 0.16)); // shadow
    const QRectF ring(size * 0.08, size * 0.05, size * 0.84, size * 0.84);
    painter.setPen(QPen(QColor(32, 74, 135), qMax(1.0, size / 32.0)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ring);
    const double inset = size * 0.08;
    // The gradient centre is moved up and to the left to form a highlight. The inner disc is inset
    // by 0.08 × size, so a white band of the ring stays visible.
    QRadialGradient fill(ring.center() - QPointF(size * 0.12, size * 0.15), size * 0.45);
    fill.setColorAt(0, QColor(114, 159, 207));
    fill.setColorAt(1, QColor(32, 74, 135));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    // The letter is 55 % of the size in integer pixels: 17 at 32 and 26 at 48.
    font.setPixelSize(qMax(6, size * 11 / 20));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(ring, Qt::AlignCenter, letter);
}

// The program's icon: the target on a tile in the colours of the main window's toolbar.
void draw_application_tile(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(154, 187, 246));
    fill.setColorAt(1, QColor(66, 99, 158));
    painter.setPen(QPen(QColor(50, 74, 118), 1));
    painter.setBrush(fill);
    // The half-pixel offset keeps the 1-pixel border inside the image. The corner radius is a
    // sixth of the size.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    // The target is inset by 17 % on each side. On the 48-pixel icon that is 8.16 pixels, leaving
    // a target about 31.7 pixels across.
    const double inset = size * 0.17;
    draw_target(painter, QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
}

void draw_check(QPainter& painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(78, 154, 6));
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // The stroke is an eighth of the size. Round caps and joins keep the tick's ends soft at small
    // sizes.
    painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(size * 0.28, size * 0.52), QPointF(size * 0.44, size * 0.68),
                                    QPointF(size * 0.72, size * 0.34)}));
}

bool save(const QString& folder, const QString& file, const QImage& image)
{
    // QImage picks the file format from the name's suffix. On failure only the file name is
    // printed, and false lets the caller record the failure and go on.
    if (!image.save(folder + "/" + file))
    {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// A Tango icon when the name has one, else the drawing.
QImage icon(const QString& name, int size, const std::function<void(QPainter&, int)>& draw)
{
    // The drawing is used only when the name has no theme icon or its file gives no image.
    const auto found = tango_icons.find(name);
    if (found != tango_icons.end())
    {
        QImage image = tango(found->second, size);
        if (!image.isNull())
            return image;
    }
    QImage image = blank(size, size);
    QPainter painter(&image);
    draw(painter, size);
    return image;
}

using Drawing = std::function<void(QPainter&, int)>;

// These colours are shared by make_drawings and radio_icons, so the plain icons and the radio
// icons match.
const QColor athlete_colour(52, 101, 164), man_colour(32, 74, 135), woman_colour(173, 40, 100);

Drawing badge(const QString& text, const QColor& fill)
{
    // The text and fill are captured by value, so the drawing stays valid after the arguments are
    // gone. It fills the whole s × s square.
    return [=](QPainter& p, int s) { draw_text_badge(p, QRect(0, 0, s, s), text, fill); };
}

Drawing person(const QColor& colour, bool skirt)
{
    return [=](QPainter& p, int s) { draw_person(p, QRectF(0, 0, s, s), colour, skirt); };
}

Drawing with_details(const Drawing& base)
{
    // The magnifier is painted after the base drawing, so it lies on top.
    return [=](QPainter& p, int s)
    {
        base(p, s);
        draw_details(p, s);
    };
}

void target(QPainter& p, int s)
{
    // The 1-pixel margin keeps the round edge from being clipped by the canvas.
    draw_target(p, QRectF(1, 1, s - 2, s - 2));
}

// Tango's users (or two drawn athletes without the theme) with two bars over them.
void athletes_compared(QPainter& p, int s)
{
    // This loads the theme's users icon directly, not through tango_icons. The two fallback
    // figures are shifted by ±0.2 s, so parts of them fall outside the canvas and are clipped.
    const QImage users = tango("apps/system-users", s);
    if (users.isNull())
    {
        draw_person(p, QRectF(-s * 0.2, 0, s, s), athlete_colour, false);
        draw_person(p, QRectF(s * 0.2, 0, s, s), man_colour.lighter(130), false);
    }
    else
        p.drawImage(0, 0, users);
    draw_bars(p, s);
}

void flag(QPainter& p, int s)
{
    draw_flag(p, s);
}

// The drawings of the names without a Tango icon (and the stand-ins when the theme is missing).
std::map<QString, Drawing> make_drawings()
{
    // Names that also appear in tango_icons are used here only when their theme file gives no
    // image.
    return {
        {"about", [](QPainter& p, int s) { draw_round_button(p, s, QStringLiteral("i")); }},
        {"help", badge("?", QColor(52, 101, 164))},
        {"any", badge("*", QColor(117, 80, 123))},
        {"app", draw_application_tile},
        {"arrow_left", badge("<", QColor(78, 154, 6))},
        {"arrow_right", badge(">", QColor(78, 154, 6))},
        {"back", badge("<", QColor(78, 154, 6))},
        {"forward", badge(">", QColor(78, 154, 6))},
        {"athlete", person(athlete_colour, false)},
        {"athlete_compare", athletes_compared},
        {"athlete_details", with_details(person(athlete_colour, false))},
        {"man", person(man_colour, false)},
        {"woman", person(woman_colour, true)},
        {"event", badge("E", QColor(196, 160, 0))},
        {"event_details", with_details(badge("E", QColor(196, 160, 0)))},
        {"nation", flag},
        {"nation_details", with_details(flag)},
        {"place", badge("P", QColor(206, 92, 0))},
        {"place_details", with_details(badge("P", QColor(206, 92, 0)))},
        {"race", target},
        {"race_details", with_details(target)},
        {"statistics", badge("%", QColor(92, 53, 102))},
        {"options", badge("O", QColor(85, 87, 83))},
        {"update", badge("U", QColor(78, 154, 6))},
        {"export_to_xls", badge("X", QColor(78, 154, 6))},
        {"flag", flag},
        {"vs_success", [](QPainter& p, int s) { draw_check(p, s); }},
        {"vs_fail", badge("!", QColor(204, 0, 0))},
        {"vs_warning", badge("!", QColor(237, 212, 0))},
        {"vs_information", badge("i", QColor(52, 101, 164))},
        {"vs_gear", badge("*", QColor(85, 87, 83))},
        {"vs_double_gear", badge("**", QColor(85, 87, 83))},
        {"copy", badge("C", QColor(85, 87, 83))},
    };
}

class Image_writer
{
public:
    // The drawings are built once and then looked up by name for each size.
    explicit Image_writer(const QString& folder) : folder_(folder), drawings_(make_drawings()) {}

    // name-<size>.png for each size.
    void sized(const QString& name, std::initializer_list<int> sizes)
    {
        // Each size is rendered on its own, not scaled from another, so the proportional drawings
        // and the theme's SVGs stay sharp. For example, {32, 48} writes name-32.png and
        // name-48.png.
        for (int size : sizes)
            write(QStringLiteral("%1-%2.png").arg(name).arg(size), icon(name, size, drawing(name)));
    }

    void radio_icons()
    {
        // Each of the four names is written checked and unchecked, so 8 files at 32 pixels. The
        // map is iterated in alphabetical order. "nation" draws the flag and ignores its colour.
        const std::map<QString, QColor> colours = {
            {"athlete", athlete_colour}, {"man", man_colour}, {"woman", woman_colour}, {"nation", Qt::red}};
        for (const auto& [name, colour] : colours)
            for (bool checked : {true, false})
            {
                QImage image = blank(32, 32);
                QPainter painter(&image);
                if (name == "nation")
                    draw_flag(painter, 32);
                else
                    draw_person(painter, QRectF(0, 0, 32, 32), colour, name == "woman");
                draw_radio(painter, 32, checked);
                // Ending the painter finishes all drawing before the image is saved.
                painter.end();
                write(name + (checked ? "_radio_checked-32.png" : "_radio_unchecked-32.png"), image);
            }
    }

    // A 16-pixel badge with a short text.
    void small_badge(const QString& file, const QString& text, const QColor& fill)
    {
        QImage image = blank(16, 16);
        QPainter painter(&image);
        draw_text_badge(painter, QRect(0, 0, 16, 16), text, fill);
        painter.end();
        write(file, image);
    }

    void plain(const QString& name)
    {
        // This goes through icon without drawings_, so the fallback is always a grey badge with
        // the name's capital first letter. make_drawings entries are never used here.
        write(name + ".png", icon(name, 32, badge(name.left(1).toUpper(), Qt::gray)));
    }

    void application_icon_and_photo()
    {
        write("app.ico", icon("app", 48, draw_application_tile));
        // The placeholder photo has the same 120 × 160 size as the demo portraits and is opaque,
        // since JPEG has no alpha. It is saved here rather than through write, so a failure prints
        // nothing but still clears ok.
        QImage photo(120, 160, QImage::Format_RGB32);
        photo.fill(QColor(238, 238, 236));
        QPainter painter(&photo);
        draw_person(painter, QRectF(0, 20, 120, 140), QColor(186, 189, 182), false);
        painter.end();
        ok &= photo.save(folder_ + "/no_photo.jpg", "JPG", 90);
    }

    // ok is cleared by the first failed write and stays false. Later images are still attempted.
    bool ok = true;

private:
    Drawing drawing(const QString& name) const
    {
        const auto found = drawings_.find(name);
        // The fallback keeps the first letter's case, unlike plain, which upper-cases it.
        return found != drawings_.end() ? found->second : badge(name.left(1), Qt::gray);
    }

    void write(const QString& file, const QImage& image) { ok &= save(folder_, file, image); }

    QString folder_;
    std::map<QString, Drawing> drawings_;
};

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before any font or painting is used, so it is created even
    // before the usage check.
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <output folder> [<Tango scalable folder>]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (argc > 2)
        tango_dir = QString::fromLocal8Bit(argv[2]);
    // The result of mkpath is not checked. A folder that cannot be made shows up as failed writes.
    QDir().mkpath(out);
    Image_writer writer(out);

    // These 21 names are each written at 32 and 48 pixels.
    for (const char* name :
         {"about",         "any",    "athlete",        "athlete_compare", "athlete_details",
          "back",          "event",  "event_details",  "forward",         "help",
          "man",           "nation", "nation_details", "options",         "place",
          "place_details", "race",   "race_details",   "statistics",      "update",
          "woman"})
        writer.sized(name, {32, 48});
    writer.sized("app", {16, 32, 48});
    writer.sized("flag", {16, 24, 32, 48});
    for (const char* name : {"arrow_left", "arrow_right", "export_to_xls"})
        writer.sized(name, {32});
    writer.sized("copy", {16});
    for (const char* name :
         {"vs_double_gear", "vs_fail", "vs_gear", "vs_information", "vs_success", "vs_warning"})
        writer.sized(name, {16, 24, 32});
    writer.radio_icons();

    const std::map<QString, QString> competitions = {{"all", "*"}, {"in", "IN"}, {"ml", "MX"}, {"ms", "MS"},
                                                     {"pu", "PU"}, {"rl", "RL"}, {"sp", "SP"}};
    for (const auto& [code, text] : competitions)
        writer.small_badge("competition_" + code + "-16.png", text, QColor(52, 101, 164));
    // File names are padded to two digits while the badge shows the bare number. For example, 7
    // becomes lap_number_07.png showing "7".
    for (int number = 1; number <= 12; ++number)
        writer.small_badge(QStringLiteral("lap_number_%1.png").arg(number, 2, 10, QLatin1Char('0')),
                           QString::number(number), QColor(117, 80, 123));
    writer.small_badge("lap_number_all.png", "*", QColor(117, 80, 123));
    writer.small_badge("lap_number_total.png", QStringLiteral("Σ"), QColor(117, 80, 123));
    for (const char* name : {"chart", "clear", "gear", "open", "save"})
        writer.plain(name);
    writer.application_icon_and_photo();
    // The exit code is 1 if any image failed to save, and 0 only when every image was written.
    return writer.ok ? 0 : 1;
}
