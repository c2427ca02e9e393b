/*
 * Turns the bytes of a zip archive into a list of entries and back, wholly in memory through
 * libzip. Both directions wrap a buffer in a libzip source and open an archive on it; a failure is
 * thrown as an error with a message for the user. Much of the order here follows from ownership: a
 * source belongs to the caller until an archive accepts it, and message text has to be copied
 * before the object holding it is released.
 */
#include "platform/documents/documents.h"

#include <zip.h>

#include <memory>

namespace documents {

namespace {

std::string zip_message(zip_error_t* e)
{
    return zip_error_strerror(e);
}

// Discarding closes the archive without writing anything, which suits one opened for reading, and
// it runs on the throwing paths of read_zip too.
struct archive_closer {
    void operator()(zip_t* z) const { zip_discard(z); }
};

}  // namespace

std::vector<zip_entry> read_zip(std::string_view bytes)
{
    zip_error_t err;
    zip_error_init(&err);
    // The 0 tells libzip not to free the buffer: it reads the caller's bytes in place, so they
    // must stay alive until the archive is closed.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    if (!src) {
        const std::string m = zip_message(&err);
        zip_error_fini(&err);
        throw error("The document cannot be read: " + m + ".");
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!za) {
        // A failed open leaves the source with the caller. After a successful one the archive owns
        // it, and discarding the archive releases it.
        zip_source_free(src);
        const std::string m = zip_message(&err);
        zip_error_fini(&err);
        throw error("The document cannot be read: " + m + ".");
    }
    zip_error_fini(&err);
    std::unique_ptr<zip_t, archive_closer> archive(za);

    std::vector<zip_entry> entries;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw error(std::string("The document cannot be read: ") + zip_strerror(za) + ".");
        zip_entry e;
        e.name = st.name ? st.name : "";
        // comp_method has a meaning only when its bit is set in valid; without the bit the entry
        // counts as not stored.
        e.stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f)
            throw error("The document cannot be read: " + e.name + ": " + zip_strerror(za) + ".");
        char buf[65536];
        for (;;) {
            const zip_int64_t got = zip_fread(f, buf, sizeof buf);
            if (got < 0) {
                // The text belongs to the open file, so it is copied before the file is closed.
                const std::string m = zip_file_strerror(f);
                zip_fclose(f);
                throw error("The document cannot be read: " + e.name + ": " + m + ".");
            }
            if (got == 0)
                break;
            e.data.append(buf, static_cast<std::size_t>(got));
        }
        zip_fclose(f);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::string write_zip(const std::vector<zip_entry>& entries)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!src) {
        zip_error_fini(&err);
        throw error("The document cannot be made.");
    }
    // The archive takes over one reference and gives it up when it closes. This second one keeps
    // the source, and the bytes written into it, readable afterwards.
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!za) {
        zip_source_free(src);
        throw error("The document cannot be made.");
    }
    // Always throws, so no caller goes on after it. The message is copied first because discarding
    // the archive frees it; the kept reference is then released.
    auto fail = [&](const std::string& what) {
        const std::string m = zip_strerror(za);
        zip_discard(za);
        zip_source_free(src);
        throw error("The document cannot be made: " + what + ": " + m + ".");
    };
    for (const zip_entry& e : entries) {
        // The entry's data is not copied here: libzip reads it during zip_close, so entries must
        // stay unchanged until then.
        zip_source_t* data = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        if (!data)
            fail(e.name);
        const zip_int64_t index = zip_file_add(za, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source that was not added still belongs to this function; once added, it belongs
            // to the archive.
            zip_source_free(data);
            fail(e.name);
        }
        if (zip_set_file_compression(za, static_cast<zip_uint64_t>(index),
                                     e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
            fail(e.name);
    }
    // Compression and writing happen here, so src has no finished archive to read before this call
    // succeeds.
    if (zip_close(za) != 0)
        fail("closing");

    std::string out;
    if (zip_source_open(src) != 0) {
        zip_source_free(src);
        throw error("The document cannot be made.");
    }
    char buf[65536];
    for (;;) {
        const zip_int64_t got = zip_source_read(src, buf, sizeof buf);
        if (got <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(got));
    }
    zip_source_close(src);
    zip_source_free(src);
    return out;
}

}  // namespace documents
