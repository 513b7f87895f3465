/*
 * Draws a model's picture through a cached bitmap. The first paint after a Picture or Bounds
 * change fills the bitmap with the surrounding colour and draws the picture into it. Every paint
 * then copies the bitmap to the target.
 */
#include "platform/win32/controls/image_peer.h"

#include "platform/win32/controls/painting.h"
#include "platform/win32/device_context_scopes.h"

namespace tamsendor::win32 {

ImagePeer::ImagePeer(ui::Image& model, PeerContext& context, HWND parent)
    : NativePeer(model, context), image_(model) {
  CreatePane(0, parent);
}

void ImagePeer::ReflectOwn(ui::Property changed) {
  if (changed == ui::Property::Picture || changed == ui::Property::Bounds) {
    // Dropping the bitmap makes the next paint rebuild it at the new size or with the new picture.
    cache_.reset();
    Invalidate();
  }
}

void ImagePeer::Paint(HDC dc, const RECT& client) {
  const MemoryDc cacheDc(CreateCompatibleDC(dc));
  if (!cache_.valid()) {
    cache_.reset(CreateCompatibleBitmap(dc, client.right, client.bottom));
    // The bitmap is selected for drawing only inside this block, so the scope ends before it is
    // selected again as the copy source below.
    const SelectedObject target(cacheDc.get(), cache_.get());
    FillRect(cacheDc.get(), &client, Context().Brush(SurroundingColor()));
    PaintPicture(Context().Pictures(), image_.Picture(), cacheDc.get(), client, ArtState{},
                 Context().Scale());
  }
  const SelectedObject source(cacheDc.get(), cache_.get());
  BitBlt(dc, 0, 0, client.right, client.bottom, cacheDc.get(), 0, 0, SRCCOPY);
}

}  // namespace tamsendor::win32
