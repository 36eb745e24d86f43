/*
 * Turns encoded picture bytes into RGBA pixels and writes such pixels back out as PNG. The format
 * is chosen from the leading bytes, not from the file name: PKM is tried first, then PNG, then
 * JPEG. The PNG and JPEG decoders read the header, let takeSize check the size and allocate, then
 * decode straight into m_pixels. A decoding failure goes through fail(), which leaves the image
 * empty with the reason in m_error.
 */
#include "engine/assets/Image.h"

#include "engine/assets/Etc1Decoder.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

// A progressive JPEG can hold thousands of tiny scans that each cost a pass over the picture;
// no real picture needs more than a few dozen.
constexpr int kMaxJpegScans = 256;

// libjpeg reports errors by calling error_exit, which must not return: jump back to the decoder.
struct JpegError {
    // Must stay the first member: libjpeg only hands back info->err, and the callbacks cast that
    // pointer to JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info)
{
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings (corrupt data that the decoder recovers from) are not printed.
void jpegQuiet(j_common_ptr, int) {}

// libjpeg calls this as decoding progresses; scan 257 is the first to abort, through the same jump
// as other errors.
void jpegCountScans(j_common_ptr info)
{
    j_decompress_ptr decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->is_decompressor && decompress->input_scan_number > kMaxJpegScans) {
        JpegError* error = reinterpret_cast<JpegError*>(info->err);
        std::snprintf(error->message, sizeof error->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(error->jump, 1);
    }
}

bool isPng(const unsigned char* data, size_t size)
{
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

} // namespace

// Starts fully transparent. The cast makes the product size_t: 40000 x 20000 x 4 is 3,200,000,000,
// too large for a 32-bit int.
Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4, 0)
{
}

bool Image::initWithFileData(const unsigned char* data, size_t size)
{
    m_error.clear();
    m_width = m_height = 0;
    m_pixels.clear();
    if (!data || size == 0) {
        return fail("empty file");
    }
    if (Etc1Decoder::isPkm(data, size)) {
        if (!Etc1Decoder::decodePkm(data, size, m_width, m_height, m_pixels)) {
            return fail("bad PKM data");
        }
        return true;
    }
    if (isPng(data, size)) {
        return decodePng(data, size);
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return decodeJpeg(data, size);
    }
    return fail("unknown image format");
}

bool Image::decodePng(const unsigned char* data, size_t size)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        return fail(std::string("bad PNG: ") + png.message);
    }
    // Beginning the read allocated decoder state, which must be freed when decoding stops before
    // png_image_finish_read.
    if (!takeSize(png.width, png.height)) {
        png_image_free(&png);
        return false;
    }
    // Reading the header stored the file's own format here; overwriting it makes libpng convert
    // palette, grey or RGB pictures to RGBA.
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, m_pixels.data(), m_width * 4, nullptr)) {
        const std::string message = png.message;
        png_image_free(&png);
        return fail("bad PNG: " + message);
    }
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, size_t size)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.emit_message = jpegQuiet;
    progress.progress_monitor = jpegCountScans;
    // setjmp answers 0 now and 1 when jpegErrorExit or jpegCountScans jumps back. info starts
    // zeroed, so it can be destroyed even if its creation failed.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return fail(std::string("bad JPEG: ") + error.message);
    }
    jpeg_create_decompress(&info);
    // Set only after jpeg_create_decompress, which clears the struct apart from err and
    // client_data.
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!takeSize(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Belongs between jpeg_read_header, which picks a default, and jpeg_start_decompress, which
    // acts on it. JPEG has no alpha, so libjpeg-turbo fills in 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = m_pixels.data() + static_cast<size_t>(info.output_scanline) * m_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Allocates the pixels once the size is known to be within the cap.
bool Image::takeSize(unsigned long width, unsigned long height)
{
    // A side of 8192 passes and 8193 fails, so the largest buffer is 8192 x 8192 x 4 = 268,435,456
    // bytes.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return fail("picture of " + std::to_string(width) + "x" + std::to_string(height) +
            " is beyond " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide));
    }
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_pixels.assign(width * height * 4, 0);
    return true;
}

// Drops any partly decoded picture and answers false, so callers can return its result directly.
bool Image::fail(const std::string& error)
{
    m_width = m_height = 0;
    m_pixels.clear();
    m_error = error;
    return false;
}

bool Image::initWithFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_error = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return initWithFileData(bytes.data(), bytes.size());
}

bool Image::saveToPNG(const std::string& path) const
{
    if (isEmpty()) {
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride counts components, not pixels: four for each pixel.
    const int written =
        png_image_write_to_file(&image, path.c_str(), 0, m_pixels.data(), m_width * 4, nullptr);
    if (!written) {
        std::fprintf(stderr, "image: cannot write %s: %s\n", path.c_str(), image.message);
    }
    png_image_free(&image);
    return written != 0;
}

} // namespace engine
