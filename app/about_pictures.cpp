// The two pictures of the about box, drawn at the size of their controls.
#include <wx/dcmemory.h>

#include "app/about_box.h"
#include "resources/resource_ids.h"

namespace tevo {
namespace {

// Rows of green furrows under a blue sky with a yellow sun.
void DrawField(wxDC& dc, const wxSize& size) {
  int horizon = size.y * 11 / 20;
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(150, 200, 240)));
  dc.DrawRectangle(0, 0, size.x, horizon);
  dc.SetBrush(wxBrush(wxColour(250, 210, 60)));
  dc.DrawCircle(size.x * 4 / 5, size.y / 4, std::max(4, size.y / 7));
  dc.SetBrush(wxBrush(wxColour(120, 170, 60)));
  dc.DrawRectangle(0, horizon, size.x, size.y - horizon);
  dc.SetPen(wxPen(wxColour(70, 120, 40), 2));
  for (int i = -6; i <= 6; ++i) {
    dc.DrawLine(size.x / 2 + i * 3, horizon, size.x / 2 + i * size.x / 6, size.y);
  }
}

// A seedling: a stem with two leaves on brown soil.
void DrawSeedling(wxDC& dc, const wxSize& size) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(240, 240, 225)));
  dc.DrawRectangle(0, 0, size.x, size.y);
  int ground = size.y * 3 / 4;
  dc.SetBrush(wxBrush(wxColour(140, 100, 60)));
  dc.DrawEllipse(size.x / 6, ground - size.y / 12, size.x * 2 / 3, size.y / 5);
  int middle = size.x / 2;
  dc.SetPen(wxPen(wxColour(40, 130, 40), 3));
  dc.DrawLine(middle, ground, middle, size.y / 4);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(60, 170, 60)));
  dc.DrawEllipse(middle - size.x / 4, size.y / 4, size.x / 4, size.y / 7);
  dc.DrawEllipse(middle, size.y / 6, size.x / 4, size.y / 7);
}

}  // namespace

wxBitmap AboutPicture(int id, const wxSize& requested) {
  wxSize size(std::max(8, requested.x), std::max(8, requested.y));
  wxBitmap bitmap(size);
  wxMemoryDC dc(bitmap);
  if (id == res::kPictureField) {
    DrawField(dc, size);
  } else {
    DrawSeedling(dc, size);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace tevo
