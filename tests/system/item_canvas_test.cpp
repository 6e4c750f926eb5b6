/*
 * Drives the canvas and its items through the interfaces that a host uses, and judges most results
 * by the pixels they produce. The Canvas helper holds one control and hands it new items; its
 * shown() repaints, then copies the control onto a fresh PixelCanvas that the test reads. In the
 * expected pictures a letter is one pixel and a slash ends a row. Other cases cover the order of
 * the operations, who owns an item, and the GDI objects left over.
 */
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/test.h"

#include <tqui/item_canvas.h>

#include <bit>
#include <memory>

using namespace colors;
using ui::IControl;
using ui::IItem;

namespace {

struct Canvas {
    // Once addItem accepts the item it belongs to the control, so the reference is good only until
    // the item is removed or the canvas goes.
    IItem& add(const char* name, const CRect& rect, HBITMAP image, const char* text = "") {
        IItem* item = ui::createItem(name, text, IItem::kStatus1);
        item->setRect(rect);
        item->setImage1(image);
        REQUIRE(control->addItem(item));
        return *item;
    }
    /// Repaints, and copies the result onto real pixels.
    const PixelCanvas& shown() {
        control->repaint();
        // Made after the repaint, because the control has no width or height before its first one.
        // A reference from an earlier call now refers to the new picture, so a test must keep
        // values, not the reference.
        pixels.emplace(control->width(), control->height(), kMagenta);
        CHECK(control->draw(*pixels, 0, 0));
        return *pixels;
    }
    IControl* operator->() const { return control.get(); }

    std::unique_ptr<IControl, void (*)(IControl*)> control{ui::createControl(), ui::releaseControl};
    std::optional<PixelCanvas> pixels;
};

/// Whether the operations take the slots 0, 1, 2 and so on. A pointer to a virtual member holds the offset of
/// its slot plus one.
bool fillSlotsInOrder(auto... operations) {
    size_t slot = 0;
    // With pointers of 8 bytes the first words must be 1, 9, 17 and so on. The fold runs from left
    // to right, which keeps slot in step with the operations.
    return ((std::bit_cast<std::array<size_t, 2>>(operations)[0] == slot++ * sizeof(void*) + 1) && ...);
}

} // namespace

TEST_CASE("the canvas interfaces keep the order of their operations") {
    CHECK(fillSlotsInOrder(&IItem::name, &IItem::text, &IItem::setText, &IItem::setTextColor,
                           &IItem::textColor, &IItem::setFont, &IItem::fontSize, &IItem::isBold,
                           &IItem::fontFace, &IItem::setImage1, &IItem::setImage2, &IItem::setImage3,
                           &IItem::setImage4, &IItem::setStretch, &IItem::currentImage, &IItem::isStretch,
                           &IItem::setRect, &IItem::rect, &IItem::status, &IItem::setStatus,
                           &IItem::textOffset, &IItem::setTextOffset));
    CHECK(fillSlotsInOrder(&IControl::addItem, &IControl::item, &IControl::removeAllItems,
                           &IControl::removeItem, &IControl::setBackgroundColor, &IControl::setBackground,
                           &IControl::resize, &IControl::draw, &IControl::repaint, &IControl::width,
                           &IControl::height, &IControl::reserved1, &IControl::reserved2,
                           &IControl::reserved3));
}

TEST_CASE("a canvas has no size until it is painted, and refuses a side below 2") {
    Canvas canvas;
    CHECK(canvas->width() == 0);
    CHECK_FALSE(canvas->draw(PixelCanvas(1, 1), 0, 0));
    CHECK(canvas.shown().picture() == "##/##");

    canvas->setBackgroundColor(kRed);
    // Refused for its width of 1, so the canvas keeps its 2 x 2 pixels: drawn at (1, 1) they fill
    // the lower right of the 3 x 3 target. The red shows without a call of repaint.
    canvas->resize(1, 50);
    const PixelCanvas target(3, 3);
    canvas->draw(target, 1, 1);
    CHECK(target.picture() == ".../.RR/.RR");
}

TEST_CASE("a canvas owns its items by name") {
    Canvas canvas;
    IItem& first = canvas.add("a", {}, nullptr);
    // Names are case-sensitive, so "A" is a second item and not a duplicate of "a".
    canvas.add("A", {}, nullptr);
    IItem* twin = ui::createItem("a", "twin", IItem::kStatus1);
    // A refused item still belongs to the caller, which is why it can be read and has to be
    // released below.
    CHECK_FALSE(canvas->addItem(twin));
    CHECK_FALSE(canvas->addItem(nullptr));
    CHECK(twin->text() == "twin");
    ui::releaseItem(twin);
    ui::releaseItem(nullptr);
    ui::releaseControl(nullptr);

    CHECK(canvas->item("a") == &first);
    CHECK(canvas->removeItem("a"));
    CHECK_FALSE(canvas->removeItem("a"));
    CHECK(canvas->item("A") != nullptr);
    canvas->removeAllItems();
    CHECK(canvas->item("A") == nullptr);
}

TEST_CASE("items are drawn over the background in the order of their names") {
    const CBitmap red = bitmapOf("RR"), green = bitmapOf("G"), stripes = bitmapOf("C/Y");
    Canvas canvas;
    canvas->resize(4, 2);
    // The bitmap is one pixel wide and two high; stretched over 4 x 2 it gives a row of C and a
    // row of Y.
    canvas->setBackground(stripes, true);
    canvas.add("b", {1, 1, 2, 2}, red);
    canvas.add("a", {2, 0, -1, -1}, green).setStretch(true);
    // The -1 in the rectangle of "a" stands for the far edge, so its single pixel is stretched
    // over columns 2 and 3 of both rows. "b" was added first but is drawn last, and its image
    // keeps its two pixels although the rectangle is one wide. Row 1 therefore reads Y, R, R, G.
    CHECK(canvas.shown().picture() == "CCGG/YRRG");
    canvas->setBackground(nullptr, true);
    CHECK(canvas.shown().picture() == "##GG/#RRG");
}

TEST_CASE("an item's status selects its image") {
    const CBitmap red = bitmapOf("R"), green = bitmapOf("G"), blue = bitmapOf("B"), cyan = bitmapOf("C");
    Canvas canvas;
    IItem& item = canvas.add("a", {}, red);
    const auto colorsByStatus = [&] {
        std::string letters;
        // 0 and 5 lie just outside the four statuses and must show no image.
        for (int status = 0; status <= 5; ++status) {
            item.setStatus(IItem::ITEM_STATUS{status});
            letters += canvas.shown().picture().front();
        }
        return letters;
    };
    // Statuses 2 to 4 fall back to the first image as long as they have none of their own.
    CHECK(colorsByStatus() == "#RRRR#");
    item.setImage2(green);
    item.setImage3(blue);
    item.setImage4(cyan);
    CHECK(colorsByStatus() == "#RGBC#");
}

TEST_CASE("an item's text is offset, clipped, and gone from a coloured background after a change") {
    Canvas canvas;
    canvas->setBackgroundColor(kBlue);
    canvas->resize(100, 80);
    IItem& item = canvas.add("a", {10, 5, 60, -1}, nullptr, "HHHHHHHH");
    item.setFont("Arial", 30, false);
    item.setTextColor(kRed);
    const CRect plain = canvas.shown().boundsOfAllBut(kBlue);
    const int plainInk = canvas.shown().count(kRed);
    CHECK(plain.Height() > 15);
    CHECK(plain.right > 50);
    // The text is wider than its rectangle, so it comes close to the right side at 60 but must not
    // cross it.
    CHECK(plain.right <= 60);

    item.setFont("Arial", 30, true);
    CHECK(canvas.shown().count(kRed) > plainInk);
    item.setFont("Arial", 30, false);
    item.setTextOffset(7, 40);
    // Only the top left corners are compared, since the clipped right side need not move along.
    CHECK(canvas.shown().boundsOfAllBut(kBlue).TopLeft() == plain.TopLeft() + CPoint(7, 40));
    item.setText("");
    // All 8000 pixels must be blue again, including the blended ones at the edges of the old
    // letters.
    CHECK(canvas.shown().count(kBlue) == 100 * 80);
}

TEST_CASE("a released canvas leaves nothing behind, and the host's bitmaps alone") {
    const CBitmap image = bitmapOf("R");
    CHECK(leakedGdiObjects([&] {
              Canvas canvas;
              canvas->setBackground(image, false);
              // A face name of 100 characters is longer than the 32 that a Windows font
              // description has room for.
              canvas.add("a", {0, 0, -1, -1}, image, "one").setFont(std::string(100, 'f'), 12, true);
              canvas.add("b", {0, 0, -1, -1}, image, "two");
              canvas->resize(20, 20);
              // The second resize makes the canvas replace what it made for the first, so that is
              // counted too.
              canvas->resize(30, 30);
          }) == 0);
    // The bitmap served as the background and for two items, and is still the host's to use after
    // the canvas is gone.
    CHECK(PixelCanvas(image).picture() == "R");
}
