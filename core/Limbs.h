#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace kelmora {

// The limbs of a decimal's coefficient: a vector of 32-bit words that holds up to eight (72
// digits, every value of an exercise's rule) in place and more on the heap. A rule's working
// makes and drops thousands of such numbers; in place, they cost no allocation. Nothing here
// throws (a failed allocation ends the program): the page's module then calls the arithmetic
// directly, not through the exception trampolines it needs around a call that may throw.
class Limbs {
public:
    static constexpr std::size_t InPlace = 8;
    using value_type = std::uint32_t;

    Limbs() = default;
    Limbs(std::size_t count, std::uint32_t value) noexcept { resize(count, value); }
    Limbs(std::initializer_list<std::uint32_t> values) noexcept
        : Limbs(values.begin(), values.end()) {}
    template <typename Iterator> Limbs(Iterator first, Iterator last) noexcept {
        reserve(static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first)
            data_[size_++] = static_cast<std::uint32_t>(*first);
    }
    Limbs(const Limbs& other) noexcept : Limbs(other.begin(), other.end()) {}
    Limbs(Limbs&& other) noexcept { Take(other); }
    Limbs& operator=(const Limbs& other) noexcept {
        if (this != &other) {
            size_ = 0;
            reserve(other.size_);
            std::copy(other.begin(), other.end(), data_);
            size_ = other.size_;
        }
        return *this;
    }
    Limbs& operator=(Limbs&& other) noexcept {
        if (this != &other) {
            heap_.reset();
            data_ = inPlace_;
            capacity_ = InPlace;
            Take(other);
        }
        return *this;
    }
    ~Limbs() = default;

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::uint32_t* begin() noexcept { return data_; }
    std::uint32_t* end() noexcept { return data_ + size_; }
    const std::uint32_t* begin() const noexcept { return data_; }
    const std::uint32_t* end() const noexcept { return data_ + size_; }
    std::uint32_t& operator[](std::size_t i) noexcept { return data_[i]; }
    std::uint32_t operator[](std::size_t i) const noexcept { return data_[i]; }
    std::uint32_t back() const noexcept { return data_[size_ - 1]; }
    void pop_back() noexcept { --size_; }
    void clear() noexcept { size_ = 0; }
    void push_back(std::uint32_t value) noexcept {
        reserve(size_ + 1);
        data_[size_++] = value;
    }
    void resize(std::size_t count, std::uint32_t value = 0) noexcept {
        reserve(count);
        if (count > size_)
            std::fill(data_ + size_, data_ + count, value);
        size_ = count;
    }
    // One limb at the front (the long division brings the next limb down this way).
    void push_front(std::uint32_t value) noexcept {
        reserve(size_ + 1);
        std::copy_backward(data_, data_ + size_, data_ + size_ + 1);
        data_[0] = value;
        ++size_;
    }
    void append(const Limbs& more) noexcept {
        reserve(size_ + more.size_);
        std::copy(more.begin(), more.end(), data_ + size_);
        size_ += more.size_;
    }

private:
    void reserve(std::size_t count) noexcept {
        if (count <= capacity_)
            return;
        const std::size_t capacity = std::max(count, capacity_ * 2);
        auto heap = std::make_unique<std::uint32_t[]>(capacity);
        std::copy(data_, data_ + size_, heap.get());
        heap_ = std::move(heap);
        data_ = heap_.get();
        capacity_ = capacity;
    }
    void Take(Limbs& other) noexcept {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            data_ = heap_.get();
            capacity_ = other.capacity_;
        } else {
            std::copy(other.begin(), other.end(), inPlace_);
        }
        size_ = other.size_;
        other.data_ = other.inPlace_;
        other.capacity_ = InPlace;
        other.size_ = 0;
    }

    std::uint32_t inPlace_[InPlace]{};
    std::unique_ptr<std::uint32_t[]> heap_;
    std::uint32_t* data_ = inPlace_;
    std::size_t size_ = 0;
    std::size_t capacity_ = InPlace;
};

} // namespace kelmora
