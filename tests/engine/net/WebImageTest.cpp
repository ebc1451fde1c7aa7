/*
 * Serves image bytes from the loopback server and checks what an image request makes of them. Each
 * case sets the picture, starts a request, runs frames until it is done and then reads the texture
 * or the error. Good pictures must come out as four-channel textures with the rows turned over;
 * bad ones must fail with a decode error but keep their body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/ImageCodec.h"
#include "tests/engine/net/WebRequestsFixture.h"

using namespace engine;

namespace {

// The encoder gets a bare pointer, so pixels must hold width * height * channels bytes, top row
// first.
std::string EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> png = ImageCodec::EncodeRows(width, height, channels, pixels.data());
    return std::string(png.begin(), png.end());
}

// A valid PNG whose header claims `side` x `side` pixels: tiny on the wire, 256 MB once decoded.
std::string ClaimingPng(uint32_t side) {
    // Width and height follow the 8-byte signature and the 8 bytes of chunk length and type, each
    // as four bytes with the highest first. 8000 becomes 0, 0, 0x1F, 0x40.
    std::string png = EncodePng(1, 1, 4, {1, 2, 3, 4});
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(side >> (24 - 8 * i));  // IHDR width
        png[20 + i] = static_cast<char>(side >> (24 - 8 * i));  // IHDR height
    }
    return png;
}

}  // namespace

class WebImageTest : public testing_support::WebRequestsFixture {};

TEST_F(WebImageTest, PicturesDecodeToRgbaBottomRowFirst) {
    struct Case {
        int width, height, channels;
        std::vector<uint8_t> pixels;  // as written, top row first
        Color32 topLeft, bottomRight;
    };
    // size, channels, pixels -> the top-left and bottom-right texels read back
    const std::vector<Case> cases = {
        {3,
         2,
         4,
         {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 0},
         {255, 0, 0, 255},
         {90, 100, 110, 0}},
        {2, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 200, 201, 202}, {1, 2, 3, 255}, {200, 201, 202, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels");
        // Allowed here because the request of the previous case has finished, so no handler is
        // reading the picture.
        server_.SetPicture(EncodePng(c.width, c.height, c.channels, c.pixels));
        auto r = Web().GetImage(server_.Url("/picture"));
        ASSERT_TRUE(RunUntilDone(r));
        ASSERT_EQ(r->Result(), WebRequestResult::Success) << r->Error();
        auto texture = r->Texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
        // Four bytes per texel whatever the source had: the 2 x 2 RGB picture grows from 12 to 16
        // bytes, with alpha filled in as 255.
        EXPECT_EQ(texture->Pixels().size(), static_cast<size_t>(c.width * c.height * 4));
        // Row 0 of a texture is the bottom one. In the 3 x 2 picture the first pixel written is
        // read at (0, 1) and the last at (2, 0).
        EXPECT_EQ(texture->GetPixel(0, c.height - 1), c.topLeft);
        EXPECT_EQ(texture->GetPixel(c.width - 1, 0), c.bottomRight);
        EXPECT_EQ(texture->GetPixel(99, -5), c.bottomRight);  // clamped to the edge
    }
}

TEST_F(WebImageTest, WhatIsNotAPictureIsADecodeError) {
    struct Case {
        std::string body;
        std::string logged;
    };
    // body served -> log fragment
    const std::vector<Case> cases = {
        {"this is not a picture", "image could not be decoded"},
        {EncodePng(2, 2, 4, std::vector<uint8_t>(16, 7)).substr(0, 40), "image could not be decoded"},
        {ClaimingPng(8000), "8000 x 8000 pixels, over the limit of 4096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        server_.SetPicture(c.body);
        auto r = Web().GetImage(server_.Url("/picture"));
        ASSERT_TRUE(RunUntilDone(r));
        EXPECT_EQ(r->Result(), WebRequestResult::DecodeError);
        EXPECT_EQ(r->Error(), "image could not be decoded");
        // The transfer itself went well; only the decoding failed, and the status still says so.
        EXPECT_EQ(r->ResponseCode(), 200);
        EXPECT_EQ(r->Texture(), nullptr);
        EXPECT_EQ(r->Text(), c.body);  // the body is kept for whoever wants to look at it
        EXPECT_TRUE(Logged().ContainsFragment(c.logged, LogLevel::Warning)) << Logged().Messages().back();
    }

    // An HTTP failure is reported as such, even though its text body would not decode either.
    auto missing = Web().GetImage(server_.Url("/missing"));
    ASSERT_TRUE(RunUntilDone(missing));
    EXPECT_EQ(missing->Result(), WebRequestResult::HttpError);
}
