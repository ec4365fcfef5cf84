/*
 * Runs CAST-256 in 8-bit cipher feedback over a byte array using Botan. A fresh cipher is keyed
 * from the SHA-1 of the phrase, and the encryption of the zero block seeds a 16-byte shift
 * register. Each data byte is XORed with the first byte of the register's encryption.
 */
#include "common/security/cast256_cfb8.h"

#include <botan/block_cipher.h>
#include <botan/hash.h>
#include <botan/secmem.h>

#include <array>
#include <cstring>

namespace {

constexpr size_t kBlockSize = 16;

std::unique_ptr<Botan::BlockCipher> KeyedCipher(QByteArrayView keyPhrase)
{
    auto cipher = Botan::BlockCipher::create_or_throw("CAST-256");
    auto sha1 = Botan::HashFunction::create_or_throw("SHA-1");
    sha1->update(reinterpret_cast<const uint8_t *>(keyPhrase.data()), keyPhrase.size());
    Botan::secure_vector<uint8_t> key = sha1->final();  // wiped when it goes
    cipher->set_key(key);
    return cipher;
}

}  // namespace

QByteArray Cast256Cfb8(QByteArrayView keyPhrase, QByteArrayView data, Cfb8Direction direction)
{
    const auto cipher = KeyedCipher(keyPhrase);
    std::array<uint8_t, kBlockSize> shiftRegister{};
    cipher->encrypt(shiftRegister.data());  // zero block -> initial vector

    QByteArray result(data.size(), Qt::Uninitialized);
    std::array<uint8_t, kBlockSize> keyStream{};
    for (qsizetype i = 0; i < data.size(); ++i) {
        cipher->encrypt(shiftRegister.data(), keyStream.data());
        const uint8_t in = static_cast<uint8_t>(data[i]);
        const uint8_t out = in ^ keyStream[0];
        // The register always takes the ciphertext byte: the output when encrypting, the input
        // when decrypting. That is what makes the two directions undo each other.
        const uint8_t cipherByte = direction == Cfb8Direction::Encrypt ? out : in;
        // Shifts out the oldest byte, so the register always holds the last 16 ciphertext bytes.
        std::memmove(shiftRegister.data(), shiftRegister.data() + 1, kBlockSize - 1);
        shiftRegister[kBlockSize - 1] = cipherByte;
        result[i] = static_cast<char>(out);
    }
    cipher->clear();
    Botan::secure_scrub_memory(shiftRegister.data(), shiftRegister.size());
    Botan::secure_scrub_memory(keyStream.data(), keyStream.size());
    return result;
}
